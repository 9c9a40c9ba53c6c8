// The stand-in CAD process killed in the middle of each CAD command of the
// real program: after each of its automation calls in turn. Each
// time the command ends within a bound, with its result, "取得失敗" or an
// error report (or silently where a cancelled pick looks the same), and the
// window is back in its normal state. Last, a CAD that stays busy.
#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <utility>

#include "e2e.h"
#include "platform/automation.h"
#include "wine/cad_sim_process.h"
#include "wine/main_list_typing.h"
#include "win32/class_registration.h"
#include "win32/com_apartment.h"
#include "win32/com_automation.h"

namespace {

using surva::platform::Object;
using surva::platform::ObjectPtr;
using surva::platform::Variant;

constexpr wchar_t kAppTitle[] = L"Surva2024.2.21";
constexpr ULONGLONG kCommandBoundMs = 20000;

struct Program {
  DWORD pid;
  HWND top;
  HWND tabs;
  HWND list;
};

// Name, X and Y of every row of the main list.
std::wstring listed(HWND list) { return e2e::gridRowsText(list, 3, L" ", L"; "); }

// What one click came to.
struct Outcome {
  std::wstring caption, text;  // of the message box; empty when none
  ULONGLONG ms = 0;            // from the click to the end of the command
  bool ended = false;
  bool normalWindow = false;
};

struct Case {
  const char* name;
  int page;
  const wchar_t* button;
  std::function<void(Object& cad, Program& p)> prepare;  // drawing, user script, list
  bool maySayNothing;  // the command passes the failure over, as a cancel
};

// The program's message box, if one is up now.
HWND processBox(DWORD pid) {
  return e2e::waitForProcessWindow(pid, [](HWND w) { return e2e::className(w) == L"#32770"; }, 0);
}

std::wstring boxText(HWND box) {
  std::wstring text;
  for (const auto& c : e2e::children(box))
    if (_wcsicmp(c.className.c_str(), L"Static") == 0 && !c.text.empty()) text += c.text;
  return text;
}

void answer(HWND box, int button) {
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
}

std::wstring handleOf(const Variant& entity) {
  auto h = entity.toObject()->get(u"Handle").toText();
  return std::wstring(h.begin(), h.end());
}

void selectAll(Object& cad, const std::vector<std::wstring>& handles) {
  std::wstring all;
  for (auto& h : handles) all += (all.empty() ? L"" : L",") + h;
  cad.call(u"SimQueueSelect", {Variant(std::u16string(all.begin(), all.end()))});
  cad.call(u"SimQueueFinish");
}

// The application object of a stand-in just started; null when it did not start.
ObjectPtr attach(surva::win32::ComAutomation& automation, e2e::CadSimProcess& server) {
  if (!E2E_CHECK(server.started())) return nullptr;
  return e2e::runningObject(automation, u"Gcad.Application.23");
}

ObjectPtr modelSpace(Object& cad) { return cad.get(u"ActiveDocument").toObject()->get(u"ModelSpace").toObject(); }

// Clicks the command's button and waits for the command to end: a message
// box, or no box and `cadQuiet` with the window back for 1.5 s. Where a box
// must come, it is waited for up to the command's bound instead: a loaded
// machine may take seconds to notice a dead CAD. The append question of ID
// is answered Yes on the way. Leaves the box dismissed.
Outcome click(Program& p, const Case& c, const std::function<bool()>& cadQuiet, bool boxDue = false) {
  // A box that came after the previous command was taken to have said
  // nothing would be read as this one's.
  if (HWND late = processBox(p.pid)) {
    e2e::note("a late box before " + std::string(c.name) + ": " + e2e::narrow(boxText(late)));
    answer(late, IDOK);
    e2e::waitUntil([&] { return processBox(p.pid) == nullptr; }, 3000);
  }
  const ULONGLONG quietEnough = boxDue ? kCommandBoundMs : 1500;
  e2e::send(p.tabs, TCM_SETCURFOCUS, c.page);
  HWND button = e2e::child(p.top, c.button, L"Button");
  Outcome o;
  if (!E2E_CHECK(button != nullptr)) return o;
  const ULONGLONG start = GetTickCount64();
  PostMessageW(button, BM_CLICK, 0, 0);
  ULONGLONG quietSince = 0;
  while (GetTickCount64() - start < kCommandBoundMs + 60000) {
    if (HWND box = processBox(p.pid)) {
      std::wstring caption = e2e::text(box);
      if (caption == L"Surva") {  // "現在の座標リストに追加しますか？"
        answer(box, IDYES);
        e2e::waitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }, 3000);
        continue;
      }
      o.caption = caption;
      o.text = boxText(box);
      o.ms = GetTickCount64() - start;
      o.ended = true;
      answer(box, IDOK);
      e2e::waitUntil([&] { return processBox(p.pid) == nullptr; }, 3000);
      break;
    }
    // No box yet: the command has ended once the CAD has been quiet (or
    // gone) for a while with the window back.
    if (!cadQuiet() || IsIconic(p.top)) {
      quietSince = 0;
    } else if (!quietSince) {
      quietSince = GetTickCount64();
    } else if (GetTickCount64() - quietSince > quietEnough) {
      o.ms = quietSince - start;
      o.ended = true;
      break;
    }
    Sleep(50);
  }
  o.normalWindow = e2e::waitUntil([&] { return !IsIconic(p.top); }, 3000);
  e2e::settle(p.top);
  return o;
}

std::string said(const Outcome& o) {
  if (!o.ended) return "no end";
  if (o.caption.empty()) return "nothing";
  std::string s = "\"";  // built by appending: GCC 12 warns falsely on "literal" + string&&
  s += e2e::narrow(o.text);
  s += "\" (";
  s += e2e::narrow(o.caption);
  return s + ")";
}

// One command: a healthy run counts its calls, then the CAD is killed after
// each number of them in turn.
void sweep(surva::win32::ComAutomation& automation, Program& p, const Case& c) {
  int calls = 0;
  std::wstring lastCall;
  {
    e2e::CadSimProcess server(L"--progid Gcad.Application.23 --register");
    ObjectPtr cad = attach(automation, server);
    E2E_REQUIRE(cad != nullptr);
    c.prepare(*cad, p);
    cad->call(u"SimResetCounts");
    int lastTotal = -1;
    Outcome o = click(p, c, [&] {
      int total = cad->call(u"SimCallTotal").toInt();
      return std::exchange(lastTotal, total) == total;
    });
    calls = cad->call(u"SimCallTotal").toInt();
    auto log = cad->call(u"SimCalls").toText();
    auto lastLine = log.substr(log.rfind(u'\n', log.size() - 2) + 1);
    if (!lastLine.empty() && lastLine.back() == u'\n') lastLine.pop_back();
    lastCall = std::wstring(lastLine.begin(), lastLine.end());
    E2E_CHECK(o.ended && o.caption.empty());
    e2e::note(std::string(c.name) + ": " + std::to_string(calls) + " calls, the last " + e2e::narrow(lastCall) +
              "; then " + said(o));
  }
  for (int k = 0; k < calls; ++k) {
    e2e::CadSimProcess server(L"--progid Gcad.Application.23 --register");
    ObjectPtr cad = attach(automation, server);
    if (!cad) continue;
    c.prepare(*cad, p);
    cad->call(u"SimExitAfterCalls", {Variant(std::int32_t(k))});
    const std::wstring before = listed(p.list);
    // The selection set's Delete comes after the result: a CAD gone by
    // then costs nothing.
    const bool afterResult = k == calls - 1 && lastCall.find(L"Delete") != std::wstring::npos;
    Outcome o = click(p, c, [&] { return !server.running(); }, !c.maySayNothing && !afterResult);
    // A command that failed with a message left the main list alone.
    if (!o.caption.empty()) E2E_CHECK(listed(p.list) == before);
    e2e::note(std::string(c.name) + ", CAD killed after " + std::to_string(k) + " calls: " + said(o) + " after " +
              std::to_string(o.ms) + " ms");
    E2E_CHECK_EQ(server.wait(5000), DWORD(9));  // it died where it was told
    E2E_CHECK(o.ended);
    E2E_CHECK(o.ms < kCommandBoundMs);
    E2E_CHECK(o.normalWindow);
    if (o.caption == L"確認") {
      E2E_CHECK_EQ(o.text, std::wstring(L"取得失敗"));
    } else if (!o.caption.empty()) {
      E2E_CHECK_EQ(o.caption, std::wstring(kAppTitle));
      E2E_CHECK(!o.text.empty());
    } else {
      E2E_CHECK(c.maySayNothing || afterResult);
    }
  }
}

}  // namespace

int main() {
  return e2e::run([] {
    surva::win32::ComApartment com;
    surva::win32::ComAutomation automation;
    std::wstring dir = e2e::freshFolder(L"cad-faults");
    e2e::Process app = e2e::startProgram(e2e::copyInto(e2e::survaExe(), dir));
    E2E_REQUIRE(app.started());
    Program p{app.id(), nullptr, nullptr, nullptr};
    p.top = e2e::mainWindow(app);
    E2E_REQUIRE(p.top);
    p.tabs = e2e::childOfClass(p.top, L"SysTabControl32");
    E2E_REQUIRE(p.tabs);
    E2E_REQUIRE(e2e::bringToFront(p.top));
    HWND list = p.list = e2e::grids(p.top).at(0);
    e2e::typeListRow(list, 1, "A-1", "10", "20");
    e2e::typeListRow(list, 2, "A-2", "30", "40");

    auto nothing = [](Object&, Program&) {};
    const Case cases[] = {
        {"plot (CADへ)", 0, L"CADへ", nothing, false},
        {"table (XY 作表)", 0, L"XY 作表",
         [](Object& cad, Program&) { cad.call(u"SimQueuePickPoint", {Variant::point(500, 500, 0)}); }, true},
        {"pan (PAN)", 0, L"PAN", [list](Object&, Program&) { e2e::clickListCell(list, 1, 1); }, false},
        {"point picking (ID)", 0, L"ID (INT)",
         [](Object& cad, Program&) {
           cad.call(u"SimQueuePickPoint", {Variant::point(100, 200, 0)});
           cad.call(u"SimQueuePickPoint", {Variant::point(300, 400, 0)});
           cad.call(u"SimQueueEscape");
         },
         true},
        {"text-layer pick (画層取得)", 2, L"画層取得",
         [](Object& cad, Program&) {
           Variant t = modelSpace(cad)->call(u"AddText", {Variant(u"No.7"), Variant::point(5, 5, 0), Variant(2.5)});
           cad.call(u"SimQueuePickEntity", {t.toObject()->get(u"Handle"), Variant::point(5, 5, 0)});
         },
         true},
        {"TEXT harvest (TEXT 取得)", 3, L"TEXT 取得",
         [](Object& cad, Program&) {
           auto space = modelSpace(cad);
           selectAll(cad, {handleOf(space->call(u"AddText", {Variant(u"T1"), Variant::point(1, 2, 0), Variant(2.5)})),
                           handleOf(space->call(u"AddText", {Variant(u"T2"), Variant::point(3, 4, 0), Variant(2.5)}))});
         },
         false},
        {"entity harvest (CADから)", 0, L"CADから",
         [](Object& cad, Program&) {
           auto space = modelSpace(cad);
           selectAll(cad, {handleOf(space->call(u"AddPoint", {Variant::point(1, 1, 0)})),
                           handleOf(space->call(u"AddCircle", {Variant::point(5, 5, 0), Variant(1.0)})),
                           handleOf(space->call(u"AddText", {Variant(u"P-1"), Variant::point(1, 1.5, 0), Variant(2.5)}))});
         },
         false},
    };
    for (const Case& c : cases) sweep(automation, p, c);

    // A CAD that stays busy: it answers every call "retry later" for ten
    // minutes. The program gives the call up after its bound (Windows); Wine
    // runs a rejected call at once. Either way the command ends.
    {
      e2e::CadSimProcess server(L"--progid Gcad.Application.23 --register");
      ObjectPtr cad = attach(automation, server);
      E2E_REQUIRE(cad != nullptr);
      e2e::clickListCell(list, 1, 1);
      cad->call(u"SimBusy", {Variant(std::int32_t(600000))});
      Outcome o = click(p, cases[2], [] { return true; });
      e2e::note("pan against a CAD busy for ten minutes: " + said(o) + " after " + std::to_string(o.ms) + " ms");
      if (surva::win32::runningUnderWine())
        e2e::note("the CAD rejected " + std::to_string(cad->call(u"SimRejectedCount").toInt()) + " call(s)");
      E2E_CHECK(o.ended);
      E2E_CHECK(o.normalWindow);
      if (!o.caption.empty()) E2E_CHECK_EQ(o.caption, std::wstring(kAppTitle));
    }

    PostMessageW(p.top, WM_CLOSE, 0, 0);
    app.wait(15000);
  });
}
