#include "support/test_platform.h"

#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <thread>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace qrv::test {

#ifdef _WIN32

namespace {

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

// One argument as the C runtime's command-line parser reads it back: in
// quotes when it holds a blank or a quote, with the backslashes before a
// quote doubled.
std::wstring Quoted(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  for (auto it = arg.begin();; ++it) {
    std::size_t backslashes = 0;
    for (; it != arg.end() && *it == L'\\'; ++it) ++backslashes;
    if (it == arg.end()) {
      quoted.append(backslashes * 2, L'\\');
      break;
    }
    if (*it == L'"') {
      quoted.append(backslashes * 2 + 1, L'\\');
    } else {
      quoted.append(backslashes, L'\\');
    }
    quoted.push_back(*it);
  }
  return quoted + L"\"";
}

// Starts `program` with `args` and the standard handles given, by
// CreateProcessW, tried again when it fails with ERROR_INTERNAL_ERROR, as
// Wine's now and then does under load: no process was made, so nothing ran.
bool CreateChild(const std::string& program, const std::vector<std::string>& args, HANDLE in,
                 HANDLE out, HANDLE err, PROCESS_INFORMATION& process) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  std::wstring commandLine = Quoted(Wide(program));
  for (const std::string& arg : args) commandLine += L" " + Quoted(Wide(arg));
  for (int attempt = 0;; ++attempt) {
    if (CreateProcessW(Wide(program).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                       nullptr, nullptr, &startup, &process)) {
      return true;
    }
    if (GetLastError() != ERROR_INTERNAL_ERROR || attempt == 4) return false;
    Sleep(100);
  }
}

HANDLE OpenInherited(const std::string& name, bool write) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(Wide(name).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input, const std::string& output, const std::string& error) {
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE in = INVALID_HANDLE_VALUE;
  HANDLE feed = INVALID_HANDLE_VALUE;  // our end of an endless input
  HANDLE out = INVALID_HANDLE_VALUE;
  if (input == kEndlessInput) {
    if (CreatePipe(&in, &feed, &inherit, 0)) SetHandleInformation(feed, HANDLE_FLAG_INHERIT, 0);
  } else {
    in = OpenInherited(input.empty() ? NullDevice() : input, false);
  }
  if (output == kFailingOutput) {
    // A pipe whose reading end is closed: every write fails.
    HANDLE reader = INVALID_HANDLE_VALUE;
    if (CreatePipe(&reader, &out, &inherit, 0)) CloseHandle(reader);
  } else {
    out = OpenInherited(output, true);
  }
  HANDLE err = OpenInherited(error, true);

  PROCESS_INFORMATION process{};
  ChildRun run;
  run.started = CreateChild(program, args, in, out, err, process);
  if (!run.started) {
    run.whyNotStarted = std::system_category().message(static_cast<int>(GetLastError()));
  }
  for (HANDLE handle : {in, out, err}) {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
  std::thread feeder;
  if (feed != INVALID_HANDLE_VALUE) {
    feeder = std::thread([feed] {
      const std::string zeros(65536, '\0');
      DWORD written = 0;
      while (WriteFile(feed, zeros.data(), static_cast<DWORD>(zeros.size()), &written, nullptr)) {
      }
    });
  }
  if (run.started) {
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    if (GetExitCodeProcess(process.hProcess, &code)) run.exitCode = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  if (feeder.joinable()) {
    // The child has gone, and with it the pipe's last reader: the feeder's write fails.
    feeder.join();
  }
  if (feed != INVALID_HANDLE_VALUE) CloseHandle(feed);
  return run;
}

StartedChild StartChild(const std::string& program, const std::vector<std::string>& args,
                        const std::string& output, const std::string& error) {
  HANDLE in = OpenInherited(NullDevice(), false);
  HANDLE out = OpenInherited(output, true);
  HANDLE err = OpenInherited(error, true);
  PROCESS_INFORMATION process{};
  StartedChild child;
  if (CreateChild(program, args, in, out, err, process)) {
    CloseHandle(process.hThread);
    child.process = reinterpret_cast<std::intptr_t>(process.hProcess);
  }
  for (HANDLE handle : {in, out, err}) {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
  return child;
}

int WaitChild(StartedChild child) {
  if (child.process == -1) return -1;
  const auto process = reinterpret_cast<HANDLE>(child.process);
  WaitForSingleObject(process, INFINITE);
  DWORD code = 0;
  const bool known = GetExitCodeProcess(process, &code) != 0;
  CloseHandle(process);
  return known ? static_cast<int>(code) : -1;
}

TextOutput FromNativeLineEnds(const std::string& written) {
  TextOutput output;
  output.text.reserve(written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (written[i] == '\r' && i + 1 < written.size() && written[i + 1] == '\n') continue;
    if (written[i] == '\n' && (i == 0 || written[i - 1] != '\r')) output.nativeLineEnds = false;
    output.text += written[i];
  }
  return output;
}

int ProcessNumber() { return static_cast<int>(GetCurrentProcessId()); }

std::string NullDevice() { return "NUL"; }

bool MakeNamedPipe(const std::string&) { return false; }

bool BecomeOrdinaryUser() { return false; }

bool FileModesDenyReading() { return false; }

#else

ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input, const std::string& output, const std::string& error) {
  const std::string in = input == kEndlessInput ? "/dev/zero"
                         : input.empty()        ? NullDevice()
                                                : input;
  const std::string out = output == kFailingOutput ? "/dev/full" : output;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, error.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> all = {program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ChildRun run;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  run.started = spawned == 0;
  if (!run.started) run.whyNotStarted = std::generic_category().message(spawned);
  if (run.started) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

StartedChild StartChild(const std::string& program, const std::vector<std::string>& args,
                        const std::string& output, const std::string& error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, NullDevice().c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, error.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> all = {program};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  StartedChild child;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    child.process = pid;
  }
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

int WaitChild(StartedChild child) {
  if (child.process == -1) return -1;
  int status = 0;
  if (waitpid(static_cast<pid_t>(child.process), &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TextOutput FromNativeLineEnds(const std::string& written) { return {written, true}; }

int ProcessNumber() { return static_cast<int>(::getpid()); }

std::string NullDevice() { return "/dev/null"; }

bool MakeNamedPipe(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

bool BecomeOrdinaryUser() { return ::geteuid() != 0 || ::setuid(65534) == 0; }

bool FileModesDenyReading() { return true; }

#endif

}  // namespace qrv::test
