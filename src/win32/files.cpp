/*
 * Reads and writes whole files through the Win32 API and answers questions about paths. Reads open
 * the file for shared sequential access and pass it on in 256 KiB pieces, either gathered into one
 * string or given to a caller's sink; only a missing file or folder makes readFile return no
 * result, and every other failure throws Failure. Writes go to a temporary file beside the target,
 * which is flushed and closed and only then moved over the target, so a write that fails before
 * the move leaves the target as it was.
 */
#include "win32/files.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "text/error.h"
#include "win32/system_error.h"

namespace surva::win32 {

namespace {

[[noreturn]] void failWrite(text::u16view path, DWORD err) {
  throw Failure(u"ファイル " + text::u16(path) + u" に書き込めません．\n" + systemMessage(err));
}

[[noreturn]] void failRead(text::u16view path, DWORD err) {
  throw Failure(platform::readFailureMessage(path, systemMessage(err)));
}

// Owns one file handle and closes it on scope exit; close() closes early and marks the handle
// invalid so the destructor skips it.
struct Handle {
  HANDLE h;
  explicit Handle(HANDLE handle) : h(handle) {}
  ~Handle() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return h != INVALID_HANDLE_VALUE; }
  BOOL close() {
    BOOL ok = CloseHandle(h);
    h = INVALID_HANDLE_VALUE;
    return ok;
  }
};

HANDLE openForRead(text::u16view path) {
  std::wstring p = text::toWide(path);
  // FILE_SHARE_WRITE lets the file be read while another program has it open for writing.
  return CreateFileW(p.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
}

void readAll(Handle& file, text::u16view path, const platform::FileSystem::PieceSink& sink) {
  // One buffer of 1 << 18 bytes is reused for every piece; the sink's view into it is valid only
  // until the next ReadFile.
  std::string buf(1 << 18, '\0');
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.h, buf.data(), static_cast<DWORD>(buf.size()), &got, nullptr)) failRead(path, GetLastError());
    // A successful read of zero bytes is the end of the file.
    if (got == 0) break;
    sink(std::string_view(buf.data(), got));
  }
}

}  // namespace

std::optional<std::string> Win32FileSystem::readFile(text::u16view path) {
  Handle file(openForRead(path));
  if (!file.valid()) {
    DWORD err = GetLastError();
    // Only a missing file or folder counts as no file; access denied and the like still throw.
    if (err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND) return std::nullopt;
    failRead(path, err);
  }
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file.h, &size)) failRead(path, GetLastError());
  std::string data;
  // The size only reserves room; the loop reads to the end of the file, so a file that grew
  // meanwhile is still read in full.
  data.reserve(static_cast<std::size_t>(size.QuadPart));
  readAll(file, path, [&](std::string_view piece) { data.append(piece); });
  return data;
}

void Win32FileSystem::readFileInPieces(text::u16view path, const PieceSink& sink) {
  std::wstring p = text::toWide(path);
  DWORD attributes = GetFileAttributesW(p.c_str());
  // A folder gets its own message up front; when the attributes can't be read, the open below
  // reports the error.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    throw Failure(platform::readFailureMessage(path, platform::kFolderIsNotAFile));
  Handle file(openForRead(path));
  if (!file.valid()) failRead(path, GetLastError());
  readAll(file, path, sink);
}

namespace {

// The temporary file beside `target`: the target's name cut where the
// suffix would take its name past 255 characters or the path past
// MAX_PATH, or a target near either limit could never be saved.
std::wstring tempPathFor(const std::wstring& target) {
  // The process id in the suffix keeps two running copies from writing the same temporary file.
  const std::wstring suffix = L".tmp" + std::to_wstring(GetCurrentProcessId());
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::size_t nameAt = slash == std::wstring::npos ? 0 : slash + 1;
  std::size_t keep = std::min(target.size() - nameAt, 255 - suffix.size());
  // With the name starting at 250 and a suffix of 8, any name reaches 260 or more, so keep becomes
  // 260 - 1 - 250 - 8 = 1 and the temporary path is 259 characters long.
  if (nameAt + keep + suffix.size() >= MAX_PATH && nameAt + 1 + suffix.size() < MAX_PATH)
    keep = MAX_PATH - 1 - nameAt - suffix.size();
  if (keep > 1 && IS_HIGH_SURROGATE(target[nameAt + keep - 1])) --keep;  // not half a character
  return target.substr(0, nameAt + keep) + suffix;
}

}  // namespace

void Win32FileSystem::writeFileAtomic(text::u16view path, std::string_view bytes) {
  std::wstring target = text::toWide(path);
  std::wstring temp = tempPathFor(target);
  Handle file(CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) failWrite(path, GetLastError());
  // Closes the temporary file if still open, deletes it and throws; failWrite never returns, so
  // neither does this.
  auto abandon = [&](DWORD err) {
    if (file.valid()) file.close();
    DeleteFileW(temp.c_str());
    failWrite(path, err);
  };
  while (!bytes.empty()) {
    // At most 1 MiB a call keeps the count inside a DWORD; a call that writes nothing is a
    // failure, or the loop would never end.
    DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file.h, bytes.data(), chunk, &written, nullptr) || written == 0) abandon(GetLastError());
    bytes.remove_prefix(written);
  }
  // The file is flushed and closed before the move, so its bytes are on disk and no open handle
  // stands in the way of the rename.
  if (!FlushFileBuffers(file.h)) abandon(GetLastError());
  if (!file.close()) abandon(GetLastError());
  if (!MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    abandon(GetLastError());
}

bool Win32FileSystem::exists(text::u16view path) {
  std::wstring p = text::toWide(path);
  return GetFileAttributesW(p.c_str()) != INVALID_FILE_ATTRIBUTES;
}

text::u16 Win32Paths::executablePath() {
  std::vector<wchar_t> buf(MAX_PATH);
  for (;;) {
    DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    // A failed lookup gives the fixed name instead of an error.
    if (n == 0) return u"surva.exe";
    // A result shorter than the buffer is complete; one that fills it was cut, so the buffer is
    // doubled and the call repeated.
    if (n < buf.size()) return text::fromWide(std::wstring_view(buf.data(), n));
    buf.resize(buf.size() * 2);  // truncated: a long path
  }
}

std::optional<text::u16> Win32Paths::shortPath(text::u16view path) {
  std::wstring p = text::toWide(path);
  // Asked with no buffer, the call gives the size needed; a second result that doesn't fit the
  // buffer counts as failure.
  DWORD n = GetShortPathNameW(p.c_str(), nullptr, 0);
  if (n == 0) return std::nullopt;
  std::vector<wchar_t> buf(n + 1);
  n = GetShortPathNameW(p.c_str(), buf.data(), static_cast<DWORD>(buf.size()));
  if (n == 0 || n >= buf.size()) return std::nullopt;
  return text::fromWide(std::wstring_view(buf.data(), n));
}

}  // namespace surva::win32
