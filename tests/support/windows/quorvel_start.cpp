// The Windows start of the quorvel command without cmd.exe (tests/support/quorvel.h).
#include <array>
#include <string>

#include "runtime/windows_lean.h"
#include "tests/support/quorvel.h"

namespace testsupport {

// Starts the quorvel command with CreateProcessA, not through cmd.exe: its standard output goes to
// an anonymous pipe read here, its standard error to `errFile`. It then waits for the command and
// stores the exit code and the output in `out`. It returns false and starts nothing when the
// arguments hold a character cmd.exe handles itself, or when the pipe, file or process cannot be
// made.
bool StartDirectly(const std::string& arguments, const std::string& errFile, Output& out) {
  if (arguments.find_first_of("<>|&^%") != std::string::npos) return false;
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherited, 0)) return false;
  // Only the write end is inherited, so the child holds no reader of its own output.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  HANDLE err = CreateFileA(errFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (err == INVALID_HANDLE_VALUE) {
    CloseHandle(readEnd);
    CloseHandle(writeEnd);
    return false;
  }
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writeEnd;
  startup.hStdError = err;
  std::string line = "\"" + std::string(testsupport::kQuorvel) + "\" " + arguments;
  PROCESS_INFORMATION process{};
  const BOOL started =
      CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  // Once the parent's copy of the write end is closed, ReadFile reports the end of the pipe when
  // the child exits; without this the loop below would block.
  CloseHandle(writeEnd);
  CloseHandle(err);
  if (!started) {
    CloseHandle(readEnd);
    return false;
  }
  std::string raw;
  std::array<char, 4096> buffer;
  DWORD n = 0;
  // The pipe is drained before waiting, so a full pipe cannot stall the child.
  while (ReadFile(readEnd, buffer.data(), static_cast<DWORD>(buffer.size()), &n, nullptr) && n > 0)
    raw.append(buffer.data(), n);
  CloseHandle(readEnd);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  // As popen's text mode reads it.
  out.out.clear();
  // Only a CR directly before an LF is dropped: "a\r\nb\r" becomes "a\nb\r".
  for (size_t i = 0; i < raw.size(); ++i)
    if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')) out.out += raw[i];
  out.status = static_cast<int>(code);
  return true;
}

}  // namespace testsupport
