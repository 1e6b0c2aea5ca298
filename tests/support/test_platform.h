#pragma once
// What tests need of the operating system, on POSIX systems and on Windows:
// running a program with its standard streams redirected, the null device,
// and the POSIX-only fixtures (a named pipe, a user that root is not).

#include <cstdint>
#include <string>
#include <vector>

namespace qrv::test {

// Where a child's standard input comes from.
inline constexpr const char* kNoInput = "";                      // the null device
inline constexpr const char* kEndlessInput = "<endless zeros>";  // never ends
// A standard output whose every write fails (a full device, a closed pipe).
inline constexpr const char* kFailingOutput = "<failing output>";

struct ChildRun {
  int exitCode = -1;  // 128 + the signal when a signal ended it
  bool started = false;
  std::string whyNotStarted;  // the system's reason, when not started
};

// Runs `program` with `args` (UTF-8), standard input from the file `input`
// (or kNoInput, kEndlessInput), standard output to the file `output` (or
// kFailingOutput) and standard error to the file `error`; waits for it.
ChildRun RunChild(const std::string& program, const std::vector<std::string>& args,
                  const std::string& input, const std::string& output, const std::string& error);

// Starts `program` as RunChild does, with standard input from the null device,
// and returns at once; WaitChild waits for it and gives its exit status (-1
// when it could not be started).
struct StartedChild {
  std::intptr_t process = -1;
};
StartedChild StartChild(const std::string& program, const std::vector<std::string>& args,
                        const std::string& output, const std::string& error);
int WaitChild(StartedChild child);

// A program's text output with plain "\n" line ends, and whether every line
// end in it was the platform's own ("\r\n" on Windows, "\n" elsewhere).
struct TextOutput {
  std::string text;
  bool nativeLineEnds = true;
};
TextOutput FromNativeLineEnds(const std::string& written);

// This process's number, for names of scratch files apart from other runs'.
int ProcessNumber();

// The null device's name: "/dev/null" or "NUL".
std::string NullDevice();

// POSIX's special files: the devices of /dev, named pipes (FIFOs).
#ifdef _WIN32
inline constexpr bool kPosixSpecialFiles = false;
#else
inline constexpr bool kPosixSpecialFiles = true;
#endif
// Makes a named pipe at `path`; false where that failed or there are none.
bool MakeNamedPipe(const std::string& path);

// In a child process of a death test: drops root to an ordinary user so that
// file modes apply. False where that failed or the system has no file modes
// that stop reading (Windows).
bool BecomeOrdinaryUser();

// True where a file's modes (std::filesystem::permissions) can deny reading.
bool FileModesDenyReading();

}  // namespace qrv::test
