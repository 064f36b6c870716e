#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
  // A file that does not exist reads as an empty string, which the test relies on when apt was not
  // called and left no record.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteScript(const fs::path& file, const std::string& body) {
  // The unnamed stream is closed at the end of this statement, so the script is complete on disk
  // before it is made executable.
  std::ofstream(file) << "#!/bin/sh\n" << body;
  fs::permissions(file, fs::perms::owner_all);
}

// The set-up script on a machine where every package is missing, apt talks as
// much as it does on a fresh Debian, and the user and sudo are as a case says.
struct SetupScript : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("zentravia-setup-" + std::to_string(::getpid()));
  fs::path bin = root / "bin", home = root / "home", calls = root / "calls";

  void SetUp() override {
    fs::create_directories(bin);
    fs::create_directories(home);
    // These are the machine's own tools, linked in because the script sees no other folder.
    // /usr/bin is tried before /bin, and a name already linked is skipped, since create_symlink
    // throws when its target name exists.
    for (const char* tool : {"grep", "mkdir", "dirname", "basename", "env"})
      for (const char* folder : {"/usr/bin/", "/bin/"})
        if (fs::exists(std::string(folder) + tool) && !fs::exists(bin / tool)) {
          fs::create_symlink(std::string(folder) + tool, bin / tool);
        }
    // A failing query makes a package look as if it were not installed.
    WriteScript(bin / "dpkg-query", "exit 1\n");
    WriteScript(bin / "id", "case \"$1\" in -u) echo \"$FAKE_UID\" ;; *) echo player ;; esac\n");
    // Records its arguments, prints Get:0 to Get:999, then exits with the status the case chose.
    // Finding Get:999 later shows that the log holds the output to its end.
    WriteScript(bin / "apt-get",
                "echo \"apt-get $*\" >>\"$FAKE_CALLS\"\n"
                "i=0; while [ $i -lt 1000 ]; do echo \"Get:$i http://deb.debian.org/debian bookworm/main\"; "
                "i=$((i+1)); done\n"
                "exit \"$FAKE_APT_STATUS\"\n");
  }
  void TearDown() override { fs::remove_all(root); }

  void GiveSudo() {
    // "sudo -v" succeeds without a password. Other commands replace the fake through exec, so
    // their exit status reaches the script, and a call leaves two records: one from sudo, one from
    // the tool it started.
    WriteScript(bin / "sudo", "echo \"sudo $*\" >>\"$FAKE_CALLS\"\n[ \"$1\" = -v ] && exit 0\nexec \"$@\"\n");
  }

  // Runs the script with nothing but the fakes on PATH; returns its exit status.
  int Run(int uid, int aptStatus, std::string& terminal) {
    const fs::path out = root / "terminal";
    // env -i drops the caller's variables. Bash is named by its full path because it is not in the
    // fake folder. The paths sit in single quotes and must not contain one themselves.
    const std::string command = "env -i PATH='" + bin.string() + "' HOME='" + home.string() +
                                "' FAKE_UID=" + std::to_string(uid) + " FAKE_APT_STATUS=" + std::to_string(aptStatus) +
                                " FAKE_CALLS='" + calls.string() +
                                "' /bin/bash '" ZENTRAVIA_SOURCE_DIR "/tools/setup.sh' >'" + out.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    terminal = Read(out);
    // A script ended by a signal gives -1, which matches none of the expected statuses.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(SetupScript, SaysOneLinePerStepKeepsAptInItsLogAndTellsAUserWithoutSudoWhatToDo) {
  // The field installs tells whether an apt-get install may show up in the record. With apt
  // failing it must not, so the script has to give up before it gets that far.
  const struct {
    const char* name;
    int uid;
    bool sudo;
    int aptStatus;
    int status;
    const char* says;
    bool installs;
  } cases[] = {
      {"root installs", 0, false, 0, 0, "installing", true},
      {"a user with sudo installs through it", 1000, true, 0, 0, "installing", true},
      {"a user without sudo is told to run it as root", 1000, false, 0, 1, "su -c", false},
      {"a user without sudo is told to install sudo", 1000, false, 0, 1, "install sudo", false},
      {"a failing apt names its log", 0, false, 100, 1, "/.local/state/zentravia/setup.log", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder, so a sudo or a call record left by the case before would spoil
    // the next. Removing a file that is not there is no error.
    fs::remove(bin / "sudo");
    fs::remove(calls);
    if (c.sudo) GiveSudo();
    std::string terminal;
    EXPECT_EQ(Run(c.uid, c.aptStatus, terminal), c.status) << terminal.substr(0, 2000);
    EXPECT_NE(terminal.find(c.says), std::string::npos) << terminal.substr(0, 2000);
    EXPECT_EQ(terminal.find("command not found"), std::string::npos) << terminal.substr(0, 2000);
    EXPECT_EQ(terminal.find("Get:"), std::string::npos) << "apt's words stay in the log";
    std::istringstream lines(terminal);
    int count = 0;
    std::string stray;  // the first line the script did not say itself
    for (std::string line; std::getline(lines, line); ++count)
      if (stray.empty() && line.rfind("setup: ", 0) != 0) stray = line;
    EXPECT_EQ(stray, "");
    EXPECT_LE(count, 5) << terminal.substr(0, 2000);

    const std::string ran = Read(calls);
    // The matches point into terminal and ran, so both strings must stay unchanged while these are
    // in use.
    std::smatch installing, install;
    const bool said = std::regex_search(terminal, installing, std::regex("installing (\\d+) packages"));
    const bool did = std::regex_search(ran, install, std::regex("apt-get install -y --no-install-recommends (.*)\n"));
    EXPECT_EQ(did, c.installs) << ran;
    if (did) {
      ASSERT_TRUE(said) << terminal;
      std::istringstream names(install[1].str());
      // Splits the recorded package names at white space and compares their number with the one
      // announced: "installing 3 packages" needs three names after the options.
      EXPECT_EQ(std::distance(std::istream_iterator<std::string>(names), {}), std::stoi(installing[1].str()));
      EXPECT_NE(Read(home / ".local/state/zentravia/setup.log").find("Get:999"), std::string::npos);
    }
    EXPECT_EQ(ran.find("sudo env DEBIAN_FRONTEND=noninteractive apt-get") != std::string::npos, c.sudo && c.installs)
        << ran;
  }
}

}  // namespace
