// The stand-in spreadsheet ends itself at each of its calls in turn during
// a read, a write and a column up-down, each against
// the real program through real COM. The read leaves the list as it was and
// says so, the write reports, the up-down stays silent; nothing hangs, and
// the next spreadsheet started is used at once (the start-row up-down
// included, whose kept sheet has gone).
#include "e2e.h"
#include "wine/cad_sim_process.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "platform/automation.h"
#include "win32/com_apartment.h"
#include "win32/com_automation.h"

namespace {

using surva::platform::Variant;

struct Sheet {
  std::unique_ptr<e2e::CadSimProcess> process;
  surva::platform::ObjectPtr app;
};

// A fresh stand-in with `rows` rows of points.
Sheet startSheet(surva::win32::ComAutomation& automation, int rows) {
  Sheet s;
  s.process = std::make_unique<e2e::CadSimProcess>(L"--register", true, e2e::sheetSimPath());
  E2E_REQUIRE(s.process->started());
  s.app = e2e::runningObject(automation, u"Excel.Application");
  E2E_REQUIRE(s.app != nullptr);
  s.app->call(u"SimFill", {Variant(rows)});
  return s;
}

std::wstring selection(surva::platform::Object& app) {
  auto t = app.call(u"SimSelection").toText();
  return std::wstring(t.begin(), t.end());
}

// The main list as "name,x,y,z,no" lines.
std::wstring listText(HWND list) {
  std::wstring out;
  long long rows = e2e::gridInfo(list, surva::win32::kGridInfoRowCount);
  for (int r = 1; r < rows; ++r) {
    for (int c = 0; c < 5; ++c) out += (c ? L"," : L"") + e2e::gridCell(list, c, r);
    out += L"\n";
  }
  return out;
}

}  // namespace

int main() {
  return e2e::run([] {
    surva::win32::ComApartment com;
    surva::win32::ComAutomation automation;
    std::wstring dir = e2e::freshFolder(L"sheet-faults");
    HWND top = nullptr;
    e2e::Process app = e2e::startSurvaIn(dir, top);
    HWND list = e2e::grids(top).at(0);
    HWND read = e2e::child(top, L"Exceｌから", L"Button");
    HWND write = e2e::child(top, L"Excelへ", L"Button");
    E2E_REQUIRE(read && write);
    // The up-downs of the main tab from top to bottom: name, X, Y, Z, start row.
    std::vector<e2e::Child> updowns;
    for (const auto& c : e2e::children(top))
      if (_wcsicmp(c.className.c_str(), L"msctls_updown32") == 0 && IsWindowVisible(c.hwnd)) updowns.push_back(c);
    std::sort(updowns.begin(), updowns.end(), [](const auto& a, const auto& b) { return a.rect.top < b.rect.top; });
    E2E_REQUIRE(updowns.size() == 5);
    HWND nameColumn = updowns[0].hwnd;

    // Each operation runs until `handled` holds (the up-down's button stays
    // down until then); `done` tells the normal result on a sheet of `rows` rows.
    int rows = 3;
    struct Operation {
      const char* name;
      bool reports;  // a failure after the attach shows the error report
      std::function<void(const std::function<bool()>&)> act;
      std::function<bool(surva::platform::Object&)> done;
    };
    const Operation ops[] = {
        {"read", true, [&](const std::function<bool()>&) { PostMessageW(read, BM_CLICK, 0, 0); },
         [&](surva::platform::Object&) {
           return e2e::gridInfo(list, surva::win32::kGridInfoRowCount) == rows + 1 &&
                  e2e::gridCell(list, 4, rows) == std::to_wstring(rows);
         }},
        {"write", true, [&](const std::function<bool()>&) { PostMessageW(write, BM_CLICK, 0, 0); },
         [&](surva::platform::Object& s) {
           return selection(s) == L"C" + std::to_wstring(e2e::gridInfo(list, surva::win32::kGridInfoRowCount) - 1);
         }},
        {"column up-down", false,
         [&](const std::function<bool()>& handled) {
           e2e::send(nameColumn, UDM_SETPOS32, 0, 0);
           e2e::clickUp(nameColumn, handled);
         },
         [&](surva::platform::Object& s) { return selection(s) == L"B:B"; }},
    };
    for (const Operation& op : ops) {
      // A healthy run counts the calls.
      rows = 3;
      Sheet s = startSheet(automation, rows);
      s.app->call(u"SimResetCounts");
      op.act([&] { return op.done(*s.app); });
      E2E_CHECK(e2e::waitUntil([&] { return op.done(*s.app); }));
      e2e::settle(top);
      const int calls = s.app->call(u"SimCallCount").toInt();
      e2e::note(std::string(op.name) + ": " + std::to_string(calls) + " calls");
      for (int k = 0; k < calls; ++k) {
        if (k > 0) s = startSheet(automation, 4);  // a read would now give 4 rows
        const std::wstring before = listText(list);
        s.app->call(u"SimResetCounts");
        s.app->call(u"SimCloseAfter", {Variant(k)});
        s.app.reset();
        op.act([&] { return !s.process->running(); });
        // A stand-in ending itself under a loaded machine (the native build
        // runs beside the Wine lanes) may take longer than one ordinary wait.
        E2E_CHECK(e2e::waitUntil([&] { return !s.process->running(); }, 60000));
        const std::string at = std::string(op.name) + ", gone after " + std::to_string(k) + " calls";
        // The attach takes 5 calls; a failure after it is reported by read and write.
        const bool reported = op.reports && k >= 5;
        HWND box = e2e::waitForDialog(app.id(), L"Surva2024.2.21", reported ? 10000 : 1000);
        if (!E2E_CHECK((box != nullptr) == reported)) e2e::note(at);
        if (box) {
          e2e::note(at + ": " + e2e::narrow(e2e::messageText(box)));
          e2e::answer(box, IDOK);
          E2E_CHECK(e2e::waitUntil([&] { return !IsWindow(box); }, 5000));
        }
        e2e::settle(top);
        if (!E2E_CHECK(listText(list) == before)) e2e::note(at + ": " + e2e::narrow(listText(list)));
        E2E_CHECK(!IsIconic(top));
      }
      // The next spreadsheet is used at once.
      rows = 5;
      s = startSheet(automation, rows);
      op.act([&] { return op.done(*s.app); });
      if (!E2E_CHECK(e2e::waitUntil([&] { return op.done(*s.app); }))) e2e::note(std::string(op.name) + ": not again");
      e2e::settle(top);
    }

    // The start-row up-down kept the sheet of its last attach; that
    // spreadsheet goes, another starts: the next click selects its row.
    {
      Sheet s = startSheet(automation, 1);
      HWND startRow = updowns[4].hwnd;
      e2e::send(startRow, UDM_SETPOS32, 0, 1);
      E2E_CHECK(e2e::clickUp(startRow, [&] { return selection(*s.app) == L"2:2"; }));
      s.app.reset();
      s.process.reset();
      s = startSheet(automation, 1);
      E2E_CHECK(e2e::clickUp(startRow, [&] { return selection(*s.app) == L"3:3"; }));
    }
    E2E_CHECK(e2e::waitForDialog(app.id(), nullptr, 500) == nullptr);
    PostMessageW(top, WM_CLOSE, 0, 0);
    E2E_CHECK(app.wait(15000).has_value());
  });
}
