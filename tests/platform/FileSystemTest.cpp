// Game paths on the host: the drive mapping, the joining of paths, the existence test, reading
// a file's start and replacing a file whole, also when the write fails halfway.
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/ChildProcess.h"
#include "harness/TestEnvironment.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

// Together with the process id this gives each fixture its own folder name, both within one run
// and between test processes running side by side.
std::atomic<int> folderCount{0};

// A drive folder and a working folder of the test's own, removed with it.
class FileSystemTest : public ::testing::Test {
 protected:
  // The paths are built from one another, root_ first and files_ last, so this relies on the order
  // in which the members are declared.
  FileSystemTest()
      : root_(fs::temp_directory_path() /
              ("vantrice-files-" + std::to_string(getpid()) + "-" + std::to_string(folderCount++))),
        drive_(root_ / "drive-c"),
        working_(root_ / "working"),
        files_(drive_, working_) {
    // An earlier process with the same id may have died before its destructor ran; its remains
    // would otherwise show up in the folder listings.
    fs::remove_all(root_);
    fs::create_directories(drive_);
    fs::create_directories(working_);
  }
  ~FileSystemTest() override {
    // The overload with an error code does not throw for a file system error, and an exception
    // leaving a destructor would end the whole test program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // Makes the missing parent folders too, so a test can name a deep path at once. Binary mode
  // keeps CR LF and other bytes as given, and the temporary stream closes the file before the
  // function returns.
  static void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
  // The folder's listing, hidden names included, so that a leftover temporary file shows.
  static std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order. Sorting by byte value makes the list
    // comparable: names with a leading dot come first, and "Dati-tenuto-1.txt" comes before
    // "Dati.txt" because '-' is smaller than '.'.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Permissions as a player reads them: "0640".
  static std::string Octal(fs::perms permissions) {
    // Four digits and the closing NUL need five bytes; even fs::perms::unknown, 0177777, fits in
    // the eight.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04o", static_cast<unsigned>(permissions));
    return digits;
  }

  // Keep this order of declaration: members are initialized in it, and each path, like files_
  // after them, uses the ones before.
  fs::path root_, drive_, working_;
  FileSystem files_;
};

TEST_F(FileSystemTest, GamePathsMapOntoTheDriveFolderOrTheWorkingFolder) {
  struct Case {
    std::string gamePath;
    fs::path host;  // empty: no file at all
  };
  // C: in either letter case maps to the drive folder and a relative path to the working folder;
  // other drives and paths that begin with a backslash have no host file. A ".." cancels the part
  // before it but cannot climb out: in "Vantrice\..\..\x" the first removes Vantrice, the second
  // finds nothing left to remove, and the result is x in the working folder.
  const Case cases[] = {
      {"C:\\Programmi\\Vantrice\\Dati.txt", drive_ / "Programmi" / "Vantrice" / "Dati.txt"},
      {"c:\\Program Files (x86)\\Vantrice", drive_ / "Program Files (x86)" / "Vantrice"},
      {"C:Vantrice\\Nome.txt", drive_ / "Vantrice" / "Nome.txt"},
      {"C:\\\\Vantrice\\.\\Suoni\\", drive_ / "Vantrice" / "Suoni"},
      {"Vantrice\\Suoni\\Click.wav", working_ / "Vantrice" / "Suoni" / "Click.wav"},
      {"Vantrice/Foto/Foto01.jpg", working_ / "Vantrice" / "Foto" / "Foto01.jpg"},
      {"Vantrice\\Suoni\\..\\Dati.txt", working_ / "Vantrice" / "Dati.txt"},
      {"C:\\..\\..\\etc\\passwd", drive_ / "etc" / "passwd"},
      {"..\\..\\Vantrice\\Dati.txt", working_ / "Vantrice" / "Dati.txt"},
      {"Vantrice\\..\\..\\x", working_ / "x"},
      {"D:\\Vantrice\\Dati.txt", fs::path()},
      {"z:\\", fs::path()},
      {"\\Vantrice\\Dati.txt", fs::path()},
      {"\\\\server\\share\\Dati.txt", fs::path()},
  };
  for (const Case& c : cases) EXPECT_EQ(files_.HostPath(c.gamePath), c.host) << c.gamePath;
}

TEST_F(FileSystemTest, JoinedPathsHaveOneBackslashAtEachJoint) {
  struct Case {
    std::string first, second, joined;
  };
  // Backslashes on both sides of the joint collapse into one. An empty first part makes no joint,
  // so the second part stays as it is, leading backslash included.
  const Case cases[] = {
      {"C:\\Program Files\\", "Vantrice", "C:\\Program Files\\Vantrice"},
      {"C:\\Programmi", "Vantrice", "C:\\Programmi\\Vantrice"},
      {"C:\\Programmi\\\\", "\\\\Vantrice", "C:\\Programmi\\Vantrice"},
      {"Vantrice", "\\Dati.txt", "Vantrice\\Dati.txt"},
      {"", "Vantrice", "Vantrice"},
      {"", "\\Vantrice", "\\Vantrice"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(JoinGamePath(c.first, c.second), c.joined) << c.first << " + " << c.second;

  // As the game builds them, from an install root or from none.
  EXPECT_EQ(files_.HostPath(JoinGamePath(JoinGamePath("C:\\Programmi\\", "Vantrice"), "Dati.txt")),
            drive_ / "Programmi" / "Vantrice" / "Dati.txt");
  // With no install root the joined path stays relative and so lands in the working folder.
  EXPECT_EQ(files_.HostPath(JoinGamePath(JoinGamePath("", "Vantrice"), "Suoni\\Click.wav")),
            working_ / "Vantrice" / "Suoni" / "Click.wav");
}

// The cases put a folder, a file in another letter case and a hidden file beside each other, then
// links and a pipe. A link counts by what it leads to: a regular file passes, while a folder or a
// missing target does not.
TEST_F(FileSystemTest, OnlyARegularFileWithTheExactNameIsAPlainFile) {
  const fs::path folder = drive_ / "Programmi" / "Vantrice";
  fs::create_directories(folder / "Dati.txt");  // a folder with the file's name
  Write(folder / "dati.txt", "\"0\"\r\n");      // the wrong letter case
  Write(folder / ".Nome.txt", "\"x\"\r\n");     // hidden
  EXPECT_FALSE(files_.IsPlainFile("C:\\Programmi\\Vantrice\\Dati.txt"));
  // This spelling matches neither entry, so no match that ignores case may creep in.
  EXPECT_FALSE(files_.IsPlainFile("C:\\Programmi\\Vantrice\\DATI.TXT"));
  EXPECT_TRUE(files_.IsPlainFile("C:\\Programmi\\Vantrice\\dati.txt"));
  EXPECT_FALSE(files_.IsPlainFile("C:\\Programmi\\Vantrice\\.Nome.txt"));
  EXPECT_FALSE(files_.IsPlainFile("C:\\Programmi\\Vantrice\\Musiche.txt"));
  EXPECT_FALSE(files_.IsPlainFile("C:\\Programmi\\Vantrice"));

  // The folder has to go before a file can take its name; the same question as above then gets the
  // opposite answer.
  fs::remove_all(folder / "Dati.txt");
  Write(folder / "Dati.txt", "\"0\"\r\n");
  EXPECT_TRUE(files_.IsPlainFile("C:\\Programmi\\Vantrice\\Dati.txt"));
  EXPECT_FALSE(files_.IsPlainFile("D:\\Programmi\\Vantrice\\Dati.txt"));

  Write(working_ / "Vantrice" / "Dati.txt", "\"0\"\r\n");
  EXPECT_TRUE(files_.IsPlainFile("Vantrice\\Dati.txt"));
  fs::create_symlink(working_ / "Vantrice" / "Dati.txt", working_ / "Vantrice" / "Link.txt");
  fs::create_directory_symlink(working_ / "Vantrice", working_ / "Vantrice" / "Cartella.txt");
  fs::create_symlink(working_ / "Vantrice" / "Manca.txt", working_ / "Vantrice" / "Rotto.txt");
  ASSERT_EQ(mkfifo((working_ / "Vantrice" / "Tubo.txt").c_str(), 0600), 0);
  EXPECT_TRUE(files_.IsPlainFile("Vantrice\\Link.txt"));
  EXPECT_FALSE(files_.IsPlainFile("Vantrice\\Cartella.txt"));
  EXPECT_FALSE(files_.IsPlainFile("Vantrice\\Rotto.txt"));
  EXPECT_FALSE(files_.IsPlainFile("Vantrice\\Tubo.txt"));
}

// Unlike IsPlainFile, this accepts folders, pipes and links that lead nowhere: a link is not
// followed, since its own name is already taken. A path that maps to no host file does not exist.
TEST_F(FileSystemTest, ExistsAsksTheNameItselfWhateverStandsThere) {
  const fs::path folder = working_ / "Vantrice";
  Write(folder / "Dati.txt", "\"0\"\r\n");
  fs::create_directories(folder / "Cartella.txt");
  fs::create_symlink(folder / "Manca.txt", folder / "Rotto.txt");
  ASSERT_EQ(mkfifo((folder / "Tubo.txt").c_str(), 0600), 0);
  for (const char* path : {"Vantrice\\Dati.txt", "Vantrice\\Cartella.txt", "Vantrice\\Rotto.txt",
                           "Vantrice\\Tubo.txt", "Vantrice"})
    EXPECT_TRUE(files_.Exists(path)) << path;
  for (const char* path :
       {"Vantrice\\Manca.txt", "Altrove\\Dati.txt", "D:\\Vantrice\\Dati.txt", "\\Dati.txt"})
    EXPECT_FALSE(files_.Exists(path)) << path;
}

TEST_F(FileSystemTest, ExistsSeesAFileInAFolderThatMayNotBeListed) {
  // Root lists every folder: the case runs as a player would.
  AsUnprivilegedUser([] {
    // The lambda captures nothing, so it works in a folder and with a FileSystem of its own
    // instead of the fixture's.
    TempFolder own;
    FileSystem files(own.Path(), own.Path());
    own.Write("Vantrice/Dati.txt", "\"0\"\r\n");
    const fs::path folder = own.Path() / "Vantrice";
    // Mode 0 on the file itself shows that Exists needs no right to open it.
    ASSERT_EQ(chmod((folder / "Dati.txt").c_str(), 0), 0);
    // Mode 0300 lets the owner enter the folder and change it but not list it. A lookup by exact
    // name still works, whereas a search through the listing finds nothing, which is why the two
    // questions below differ.
    ASSERT_EQ(chmod(folder.c_str(), 0300), 0);
    EXPECT_FALSE(files.IsPlainFile("Vantrice\\Dati.txt"));  // it cannot find the name
    EXPECT_TRUE(files.Exists("Vantrice\\Dati.txt"));
    EXPECT_FALSE(files.Exists("Vantrice\\Nome.txt"));
    // Gives back the right to list the folder, without which its contents could not be found and
    // removed.
    chmod(folder.c_str(), 0700);
  });
}

TEST_F(FileSystemTest, ReadPrefixGivesAtMostTheBytesAskedForAndOnlyFromRegularFiles) {
  // The length is passed because the bytes hold a NUL. There are eight of them, so asking for 9
  // below goes one past the end and must yield just the 8.
  const std::string bytes("\"S\xEC\"\r\n\0\xFF", 8);
  Write(working_ / "Vantrice" / "Dati.txt", bytes);
  EXPECT_EQ(files_.ReadPrefix("Vantrice\\Dati.txt", 1000), bytes);
  EXPECT_EQ(files_.ReadPrefix("Vantrice\\Dati.txt", 9), bytes);
  EXPECT_EQ(files_.ReadPrefix("Vantrice\\Dati.txt", 4), bytes.substr(0, 4));
  // Zero bytes from an existing file is an empty string, which is different from the missing value
  // that a failure gives.
  EXPECT_EQ(files_.ReadPrefix("Vantrice\\Dati.txt", 0), "");

  // Larger than one read, so the prefix has to stop in the middle of a later one.
  std::string large(300000, 'x');
  // The odd byte sits at index 200000, the last one of a prefix of 200001 bytes, so a prefix cut
  // one byte short or put together in the wrong order shows.
  large[200000] = 'y';
  Write(working_ / "Vantrice" / "Grande.txt", large);
  EXPECT_EQ(files_.ReadPrefix("Vantrice\\Grande.txt", 200001), large.substr(0, 200001));
  // The largest size_t stands for the whole file: the count asked for is a limit, not an amount of
  // memory to set aside or a number that bears adding to.
  EXPECT_EQ(files_.ReadPrefix("Vantrice\\Grande.txt", static_cast<std::size_t>(-1)), large);

  // Opening a pipe for reading normally blocks until someone opens it for writing, and here nobody
  // does.
  ASSERT_EQ(mkfifo((working_ / "Vantrice" / "Tubo.txt").c_str(), 0600), 0);
  EXPECT_EQ(files_.ReadPrefix("Vantrice\\Manca.txt", 100), std::nullopt);
  EXPECT_EQ(files_.ReadPrefix("Vantrice", 100), std::nullopt);
  EXPECT_EQ(files_.ReadPrefix("Vantrice\\Tubo.txt", 100), std::nullopt);  // must not wait
  EXPECT_EQ(files_.ReadPrefix("D:\\Vantrice\\Dati.txt", 100), std::nullopt);
}

TEST_F(FileSystemTest, ReplaceWholeReplacesAnExistingFileAndKeepsItsPermissions) {
  const fs::path file = drive_ / "Programmi" / "Vantrice" / "Dati.txt";
  // The old content is far longer than the new, so any tail left from it would show in the
  // comparison.
  Write(file, std::string(500, 'v'));
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(files_.ReplaceWhole("C:\\Programmi\\Vantrice\\Dati.txt", "\"S\xEC\"\r\n"));
  EXPECT_EQ(Read(file), "\"S\xEC\"\r\n");
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The listing includes hidden names, so this also proves that no temporary file stays behind.
  EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{"Dati.txt"});
}

TEST_F(FileSystemTest, ReplaceWholeLetsTheOwnerReadTheNewFileAndAddsNoOtherPermission) {
  // A file the player could not read would be refused again at every start; one the player
  // made read-only stays so.
  struct Case {
    fs::perms old, now;
  };
  const fs::perms r = fs::perms::owner_read;
  const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
  const fs::perms everyoneReads = r | fs::perms::group_read | fs::perms::others_read;
  // The owner's read bit is added and nothing else changes: 0000 becomes 0400 and 0200 becomes
  // 0600, while 0444 and 0640 stay. The 0444 case also shows that a read-only old file does not
  // stop the replacement.
  const Case cases[] = {
      {fs::perms::none, r},
      {fs::perms::owner_write, rw},
      {everyoneReads, everyoneReads},
      {rw | fs::perms::group_read, rw | fs::perms::group_read},
  };
  const fs::path file = working_ / "Vantrice" / "Dati.txt";
  for (const Case& c : cases) {
    Write(file, "vecchio");
    fs::permissions(file, c.old);
    EXPECT_TRUE(files_.ReplaceWhole("Vantrice\\Dati.txt", "nuovo"));
    EXPECT_EQ(Octal(fs::status(file).permissions()), Octal(c.now)) << "from " << Octal(c.old);
    EXPECT_EQ(Read(file), "nuovo");
    // The next round writes the file anew, which an ordinary user could not do over one left
    // read-only.
    fs::remove(file);
  }
}

TEST_F(FileSystemTest, ReplaceWholeCreatesANewFileOnlyInAnExistingFolder) {
  fs::create_directories(working_ / "Vantrice");
  EXPECT_TRUE(files_.ReplaceWhole("Vantrice\\Nome.txt", "\"Giocatore\"\r\n"));
  EXPECT_EQ(Read(working_ / "Vantrice" / "Nome.txt"), "\"Giocatore\"\r\n");
  // Empty content is a valid save and makes a file of zero bytes.
  EXPECT_TRUE(files_.ReplaceWhole("Vantrice\\Vuoto.txt", ""));
  EXPECT_TRUE(fs::is_regular_file(working_ / "Vantrice" / "Vuoto.txt"));
  EXPECT_EQ(fs::file_size(working_ / "Vantrice" / "Vuoto.txt"), 0u);

  // A missing folder makes the save fail, and no part of the path may be created on the way, as
  // the next line checks.
  EXPECT_FALSE(files_.ReplaceWhole("C:\\Programmi\\Vantrice\\Nome.txt", "\"x\"\r\n"));
  EXPECT_FALSE(fs::exists(drive_ / "Programmi"));
  EXPECT_FALSE(files_.ReplaceWhole("D:\\Vantrice\\Nome.txt", "\"x\"\r\n"));
  EXPECT_EQ(Names(working_ / "Vantrice"), (std::vector<std::string>{"Nome.txt", "Vuoto.txt"}));
  EXPECT_EQ(Names(root_), (std::vector<std::string>{"drive-c", "working"}));
}

TEST_F(FileSystemTest, ReplaceWholeLeavesAFolderOrAPipeInTheWayAsItWas) {
  fs::create_directories(working_ / "Vantrice" / "Dati.txt");
  // A file inside the folder reveals whether the folder was emptied or swapped for another.
  Write(working_ / "Vantrice" / "Dati.txt" / "keep", "x");
  // A rename would silently replace a pipe, so the refusal has to come from looking at what stands
  // there first.
  ASSERT_EQ(mkfifo((working_ / "Vantrice" / "Tubo.txt").c_str(), 0600), 0);
  EXPECT_FALSE(files_.ReplaceWhole("Vantrice\\Dati.txt", "\"0\"\r\n"));
  EXPECT_FALSE(files_.ReplaceWhole("Vantrice\\Tubo.txt", "\"0\"\r\n"));
  EXPECT_EQ(Read(working_ / "Vantrice" / "Dati.txt" / "keep"), "x");
  EXPECT_TRUE(fs::is_fifo(working_ / "Vantrice" / "Tubo.txt"));
  EXPECT_EQ(Names(working_ / "Vantrice"), (std::vector<std::string>{"Dati.txt", "Tubo.txt"}));
}

// Renaming a new file onto the link's name would replace the link and leave the real file old. The
// target lies outside both the drive and the working folder, and its own folder must be free of
// temporary files afterwards.
TEST_F(FileSystemTest, ReplaceWholeThroughALinkReplacesTheFileItPointsTo) {
  const fs::path real = root_ / "altrove" / "Dati.txt";
  Write(real, "vecchio");
  fs::create_directories(working_ / "Vantrice");
  fs::create_symlink(real, working_ / "Vantrice" / "Dati.txt");
  EXPECT_TRUE(files_.ReplaceWhole("Vantrice\\Dati.txt", "nuovo"));
  EXPECT_TRUE(fs::is_symlink(working_ / "Vantrice" / "Dati.txt"));
  EXPECT_EQ(Read(real), "nuovo");
  EXPECT_EQ(Names(real.parent_path()), std::vector<std::string>{"Dati.txt"});
}

TEST_F(FileSystemTest, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
  const fs::path file = working_ / "Vantrice" / "Dati.txt";
  const std::string old = "\"12\"\r\n\"71\"\r\n\"3/4/26\"\r\n";
  Write(file, old);

  // A child process that may write files of 16 bytes at most: the write fails with EFBIG,
  // even for root. Its exit code says what ReplaceWhole answered.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default this signal kills the process; ignored, it lets the write return an error that
    // ReplaceWhole can report.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16, 16};
    // _exit ends the child at once: it does not run the fixture's destructor, which would delete
    // the folder the parent still checks, nor flush output buffers copied by the fork.
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    _exit(files_.ReplaceWhole("Vantrice\\Dati.txt", std::string(4096, 'n')) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit code has a meaning only if the child ended by itself and was not killed by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write was reported done; 3: no limit was set";
  EXPECT_EQ(Read(file), old);
  EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{"Dati.txt"});
}

TEST_F(FileSystemTest, ReplaceWholeRemovesWhatEarlierInterruptedSavesOfTheSameFileLeft) {
  // A process that has ended, whose leftovers nobody is still writing.
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) _exit(0);
  // Until it is waited for, an ended child remains in the process table and its id still looks
  // alive.
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string dead = std::to_string(ended);
  // This process is not in the middle of a save when it starts one, so a temporary file bearing
  // its own id is a leftover too.
  const std::string ours = std::to_string(getpid());
  // A second game still running may be halfway through its own save of the file.
  const std::string alive = std::to_string(getppid());

  const fs::path folder = working_ / "Vantrice";
  Write(folder / "Dati.txt", "vecchio");
  const std::vector<std::string> leftovers = {".Dati.txt." + dead + "-0.tmp",
                                              ".Dati.txt." + dead + "-17.tmp",
                                              ".Dati.txt." + ours + "-3.tmp"};
  // Each of these misses the form by one detail, such as no digits before or after the hyphen, a
  // letter before the id or something after ".tmp". Cleaning up by a loose match would delete
  // them.
  const std::vector<std::string> others = {
      ".Dati.txt." + alive + "-0.tmp",  // in flight in the other game
      ".Nome.txt." + dead + "-0.tmp",   // another file's
      ".Dati.txt.notes",
      "Dati.txt.bak",
      ".Dati.txt." + dead + "-0.tmp.old",
      ".Dati.txt." + dead + "-.tmp",
      ".Dati.txt.-0.tmp",
      ".Dati.txt.x" + dead + "-0.tmp",
      "..Dati.txt." + dead + "-0.tmp",
  };
  for (const std::string& name : leftovers) Write(folder / name, "mezzo");
  for (const std::string& name : others) Write(folder / name, "altro");

  EXPECT_TRUE(files_.ReplaceWhole("Vantrice\\Dati.txt", "nuovo"));
  EXPECT_EQ(Read(folder / "Dati.txt"), "nuovo");
  std::vector<std::string> kept = others;
  kept.push_back("Dati.txt");
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(Names(folder), kept);
  for (const std::string& name : others) EXPECT_EQ(Read(folder / name), "altro") << name;
}

TEST_F(FileSystemTest, SavesKilledHalfwayLeaveNoPileOfTemporaryFiles) {
  const fs::path folder = working_ / "Vantrice";
  Write(folder / "Dati.txt", "vecchio");
  // Each child has its own process id and so leaves its own file; without the cleaning, the count
  // would grow with every run.
  for (int run = 0; run < 20; ++run) {
    // A child allowed files of 16 bytes at most, with SIGXFSZ left to kill it: it dies inside
    // its write, after its temporary file exists and before the rename.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const rlimit limit{16, 16};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
      files_.ReplaceWhole("Vantrice\\Dati.txt", std::string(4096, 'n'));
      // Reached only if the write did not kill the child; the parent then sees a normal exit and
      // fails the test.
      _exit(4);
    }
    int status = 0;
    // Waiting also clears the child from the process table, so the save below can recognize its
    // temporary file as abandoned.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    EXPECT_EQ(Names(folder).size(), 2u) << "the old file and the killed save's temporary file";
    EXPECT_TRUE(files_.ReplaceWhole("Vantrice\\Dati.txt", "nuovo " + std::to_string(run)));
    EXPECT_EQ(Names(folder), std::vector<std::string>{"Dati.txt"}) << run;
  }
  EXPECT_EQ(Read(folder / "Dati.txt"), "nuovo 19");
}

// The names this test keeps files under: "Dati-tenuto-1.txt", "Dati-tenuto-2.txt" ...
std::string KeptName(int n) {
  // KeepAside passes 1, 2, 3 and so on until a name is free.
  return "Dati-tenuto-" + std::to_string(n) + ".txt";
}

// What KeepAside answered, in words: "linked as Dati-tenuto-1.txt", "moved to ...".
std::string Described(const std::optional<FileSystem::Kept>& kept) {
  // One string covers the missing value, the way the file was kept and its name, so a single
  // comparison checks all three and a failure prints them readably.
  if (!kept) return "nothing kept";
  return (kept->linked ? "linked as " : "moved to ") + kept->name;
}

TEST_F(FileSystemTest, KeepAsideLinksTheFileUnderTheFirstFreeNameAndOverwritesNothing) {
  const fs::path folder = working_ / "Vantrice";
  const std::string old("\"3\"\r\n\0\xFF", 7);
  Write(folder / "Dati.txt", old);
  Write(folder / KeptName(1), "primo");
  fs::create_directories(folder / KeptName(2));  // any entry takes its name

  EXPECT_EQ(Described(files_.KeepAside("Vantrice\\Dati.txt", KeptName)),
            "linked as " + KeptName(3));
  EXPECT_EQ(Read(folder / KeptName(3)), old);
  EXPECT_EQ(Read(folder / "Dati.txt"), old);  // never missing, not even for a moment
  // Two names for one file, not a copy: both lead to the same data on disk.
  EXPECT_EQ(fs::hard_link_count(folder / "Dati.txt"), 2u);
  EXPECT_EQ(Read(folder / KeptName(1)), "primo");
  EXPECT_TRUE(fs::is_directory(folder / KeptName(2)));

  // The replacement leaves the kept bytes alone; the next keeping takes the next name.
  EXPECT_TRUE(files_.ReplaceWhole("Vantrice\\Dati.txt", "nuovo"));
  EXPECT_EQ(Read(folder / KeptName(3)), old);
  EXPECT_EQ(Described(files_.KeepAside("Vantrice\\Dati.txt", KeptName)),
            "linked as " + KeptName(4));
  EXPECT_EQ(Read(folder / KeptName(4)), "nuovo");
  EXPECT_EQ(Read(folder / KeptName(3)), old);
}

TEST_F(FileSystemTest, KeepAsideThroughALinkKeepsTheFileItPointsTo) {
  const fs::path real = root_ / "altrove" / "Dati.txt";
  Write(real, "vecchio");
  const fs::path folder = working_ / "Vantrice";
  fs::create_directories(folder);
  fs::create_symlink(real, folder / "Dati.txt");
  EXPECT_EQ(Described(files_.KeepAside("Vantrice\\Dati.txt", KeptName)),
            "linked as " + KeptName(1));
  // The kept name must be a second name of the real file. A second name of the link would lead to
  // the new content after the replacement.
  EXPECT_FALSE(fs::is_symlink(folder / KeptName(1)));
  EXPECT_TRUE(files_.ReplaceWhole("Vantrice\\Dati.txt", "nuovo"));
  EXPECT_EQ(Read(real), "nuovo");
  EXPECT_EQ(Read(folder / KeptName(1)), "vecchio");
}

TEST_F(FileSystemTest, KeepAsideMovesTheFileWhereNoLinkCanBeMade) {
  // A link to a file on another disk: no hard link can reach it from here.
  const fs::path otherDisk = "/dev/shm";
  // The word struct is needed because a function is called stat too.
  struct stat here {};
  struct stat there {};
  // Equal device numbers mean one file system, where a hard link would work and the move could not
  // be observed.
  if (stat(root_.c_str(), &here) != 0 || stat(otherDisk.c_str(), &there) != 0 ||
      here.st_dev == there.st_dev)
    GTEST_SKIP() << "no second disk to link across";
  const fs::path real = otherDisk / ("vantrice-keep-" + std::to_string(getpid()) + ".txt");
  Write(real, "vecchio");
  const fs::path folder = working_ / "Vantrice";
  fs::create_directories(folder);
  fs::create_symlink(real, folder / "Dati.txt");
  Write(folder / KeptName(1), "primo");

  EXPECT_EQ(Described(files_.KeepAside("Vantrice\\Dati.txt", KeptName)), "moved to " + KeptName(2));
  // symlink_status looks at the link itself; a plain exists would follow it and could not tell a
  // broken link from none.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "Dati.txt")));
  EXPECT_EQ(Read(folder / KeptName(2)), "vecchio");
  EXPECT_EQ(Read(folder / KeptName(1)), "primo");
  // With the link gone from this name, the save creates an ordinary file here and leaves the one
  // on the other disk untouched.
  EXPECT_TRUE(files_.ReplaceWhole("Vantrice\\Dati.txt", "nuovo"));
  EXPECT_EQ(Read(folder / "Dati.txt"), "nuovo");
  EXPECT_EQ(Read(real), "vecchio");
  // This file lies outside root_, so the fixture does not remove it.
  fs::remove(real);
}

TEST_F(FileSystemTest, TakeBackLinkRemovesOnlyASecondNameOfTheSameFile) {
  const fs::path folder = working_ / "Vantrice";
  struct Case {
    const char* what;
    // Needs std::function because these lambdas capture the fixture or the folder.
    std::function<void()> meanwhile;  // between the keeping and the taking back
    bool removed;
    std::vector<std::string> names;  // left in the folder
  };
  // The kept name goes only while it and Dati.txt are the same file. After a replacement or a
  // removal it is the last name of the old bytes, and removing it would lose them. The last case
  // writes equal bytes into a different file, so comparing contents would give the wrong answer.
  const Case cases[] = {
      {"nothing", [] {}, true, {"Dati.txt"}},
      {"the file replaced",
       [this] { ASSERT_TRUE(files_.ReplaceWhole("Vantrice\\Dati.txt", "nuovo")); },
       false,
       {KeptName(1), "Dati.txt"}},
      {"the file removed", [&folder] { fs::remove(folder / "Dati.txt"); }, false, {KeptName(1)}},
      {"another file under the kept name",
       [&folder] {
         fs::remove(folder / KeptName(1));
         Write(folder / KeptName(1), "vecchio");
       },
       false,
       {KeptName(1), "Dati.txt"}},
  };
  for (const Case& c : cases) {
    // Every case starts from one file and no kept names, so KeepAside takes number 1 each time.
    fs::remove_all(folder);
    Write(folder / "Dati.txt", "vecchio");
    ASSERT_EQ(Described(files_.KeepAside("Vantrice\\Dati.txt", KeptName)),
              "linked as " + KeptName(1));
    c.meanwhile();
    EXPECT_EQ(files_.TakeBackLink("Vantrice\\Dati.txt", KeptName(1)), c.removed) << c.what;
    EXPECT_EQ(Names(folder), c.names) << c.what;
    if (fs::exists(folder / KeptName(1))) {
      EXPECT_EQ(Read(folder / KeptName(1)), "vecchio") << c.what;
    }
  }

  // Through a link to a file, the second name is of the file it points to.
  const fs::path real = root_ / "altrove" / "Dati.txt";
  Write(real, "vecchio");
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::create_symlink(real, folder / "Dati.txt");
  ASSERT_EQ(Described(files_.KeepAside("Vantrice\\Dati.txt", KeptName)),
            "linked as " + KeptName(1));
  EXPECT_TRUE(files_.TakeBackLink("Vantrice\\Dati.txt", KeptName(1)));
  EXPECT_EQ(Names(folder), std::vector<std::string>{"Dati.txt"});
  EXPECT_TRUE(fs::is_symlink(folder / "Dati.txt"));
  // The count is back to one, so the second name was removed and the real file kept its first.
  EXPECT_EQ(fs::hard_link_count(real), 1u);
}

TEST_F(FileSystemTest, KeepAsideGivesUpWhenEveryNameIsTaken) {
  const fs::path folder = working_ / "Vantrice";
  Write(folder / "Dati.txt", "vecchio");
  Write(folder / KeptName(1), "primo");
  Write(folder / KeptName(2), "secondo");
  // An empty name tells KeepAside that there are no more: 1 and 2 are taken, 3 gives "", and the
  // search ends.
  const auto twoNames = [](int n) { return n <= 2 ? KeptName(n) : std::string(); };
  EXPECT_EQ(Described(files_.KeepAside("Vantrice\\Dati.txt", twoNames)), "nothing kept");
  EXPECT_EQ(Read(folder / "Dati.txt"), "vecchio");
  EXPECT_EQ(Read(folder / KeptName(1)), "primo");
  EXPECT_EQ(Read(folder / KeptName(2)), "secondo");
  EXPECT_EQ(Names(folder), (std::vector<std::string>{KeptName(1), KeptName(2), "Dati.txt"}));
}

TEST_F(FileSystemTest, KeepAsideKeepsNothingWhereNoFileIs) {
  const fs::path folder = working_ / "Vantrice";
  fs::create_directories(folder / "Cartella.txt");
  ASSERT_EQ(mkfifo((folder / "Tubo.txt").c_str(), 0600), 0);
  // A missing file, a folder, a pipe and an unmapped drive get the same answer, and the listings
  // below show that nothing was moved or created.
  for (const char* path : {"Vantrice\\Manca.txt", "Vantrice\\Cartella.txt", "Vantrice\\Tubo.txt",
                           "Vantrice", "D:\\Vantrice\\Dati.txt"})
    EXPECT_EQ(Described(files_.KeepAside(path, KeptName)), "nothing kept") << path;
  EXPECT_EQ(Names(folder), (std::vector<std::string>{"Cartella.txt", "Tubo.txt"}));
  EXPECT_EQ(Names(working_), std::vector<std::string>{"Vantrice"});
}

}  // namespace
