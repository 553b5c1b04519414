// Runs the built tovarune-cli as a user would, without a shell between, in a scratch
// folder of its own, and hands back its exit status and output.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SaveFixture.h"

extern char** environ;

namespace cli {

using Bytes = std::vector<unsigned char>;

struct Result {
  int status = -1;
  std::string out;
  std::string err;
};

inline Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadText(const std::filesystem::path& path) {
  const Bytes bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// A scratch folder, removed with everything in it when the test ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    char pattern[] = "/tmp/tovarune-cli-test.XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // The names of the files in the folder, for checking that nothing was left behind.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

// How the program is started, beyond its arguments.
struct CliOptions {
  // Every file the program writes stops at this size: its writes fail as on a full disk (the
  // signal that would end it is ignored).
  rlim_t fileSizeLimit = RLIM_INFINITY;
  // Standard output on a terminal of its own (a pseudo-terminal nobody types at) instead of a
  // file; what reaches it is read back into `out`.
  bool outputToTerminal = false;
  // The folder it runs in; the test's own when empty.
  std::string folder;
};

// Runs tovarune-cli with args; its output goes through files, so a long output cannot
// block it.
inline Result Cli(const std::vector<std::string>& args, const CliOptions& options = {}) {
  ScratchFolder io;
  const std::string outPath = (io / "out").string(), errPath = (io / "err").string();
  int terminal = -1;
  std::string terminalPath;
  if (options.outputToTerminal) {
    terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0) return {};
    terminalPath = ptsname(terminal);
    fcntl(terminal, F_SETFL, O_NONBLOCK);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (options.outputToTerminal)
    posix_spawn_file_actions_addopen(&actions, 1, terminalPath.c_str(), O_WRONLY | O_NOCTTY, 0);
  else
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (!options.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.folder.c_str());
  std::vector<std::string> argv_strings{TOVARUNE_CLI};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : argv_strings) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  Result result;
  // The limit and the ignored signal are inherited by the child; this process has them only
  // while it starts the child.
  const bool limited = options.fileSizeLimit != RLIM_INFINITY;
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit limit = before;
  limit.rlim_cur = std::min(options.fileSizeLimit, before.rlim_max);
  struct sigaction ignore {
  }, previous{};
  ignore.sa_handler = SIG_IGN;
  if (limited) {
    sigaction(SIGXFSZ, &ignore, &previous);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  const int spawned = posix_spawn(&pid, TOVARUNE_CLI, &actions, nullptr, argv.data(), environ);
  if (limited) {
    setrlimit(RLIMIT_FSIZE, &before);
    sigaction(SIGXFSZ, &previous, nullptr);
  }
  if (spawned == 0) {
    int status = 0;
    // A terminal is read while the program runs: one that nobody reads would stop it.
    while (waitpid(pid, &status, terminal < 0 ? 0 : WNOHANG) == 0) {
      char chunk[4096];
      const ssize_t got = read(terminal, chunk, sizeof chunk);
      if (got > 0) result.out.append(chunk, static_cast<size_t>(got));
      if (got <= 0) usleep(1000);
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  if (terminal >= 0) {
    char chunk[4096];
    for (ssize_t got; (got = read(terminal, chunk, sizeof chunk)) > 0;) result.out.append(chunk, size_t(got));
    close(terminal);
  } else {
    result.out = ReadText(outPath);
  }
  result.err = ReadText(errPath);
  return result;
}

// The bytes the window writes for an edit: the file opened on an area as the open menu
// opens it, the edit made through the same core calls the window's editors make, the
// checksum stored as the save command stores it.
template <typename Edit>
Bytes WindowWrite(const Bytes& file, SaveArea openCommand, Edit edit) {
  CSaveData doc;
  doc.Adopt(file, openCommand);
  edit(doc);
  doc.StoreChecksum();
  return fixture::Snapshot(doc);
}

}  // namespace cli
