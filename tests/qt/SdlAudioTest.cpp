// The program's sound service on SDL's own drivers: the disk driver writes the one output stream
// to a file, and an unknown driver stands for a machine with no audio output at all.
#include "platform/qt/SdlAudio.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

#include <gtest/gtest.h>

#include "harness/TestEnvironment.h"
#include "platform/FileSystem.h"
#include "platform/SoundDevice.h"
#include "qt/WavBytes.h"

namespace {

using Samples = std::vector<std::int16_t>;

// The output's bytes as its samples, from the first one on that is not silence.
Samples AsSamples(std::string_view bytes, bool fromFirstSound = false) {
  if (fromFirstSound)
    bytes.remove_prefix(std::min(bytes.find_first_not_of('\0'), bytes.size()) & ~1u);
  Samples s(bytes.size() / 2);
  std::memcpy(s.data(), bytes.data(), s.size() * 2);
  return s;
}

class SdlAudioTest : public ::testing::Test {
 protected:
  SdlAudioTest() {
    drive.Write("Vantrice/Suoni/Ramp.wav", WavBytes(Ramp(3000, 10)));
    drive.Write("Vantrice/Suoni/Lungo.wav", WavBytes(std::vector<int>(22050 * 5, 1000)));
    drive.Write("Vantrice/Suoni/Rotto.wav", "RIFF, but no more");
  }
  void Bind(SoundDevice& device, Audio& audio, const char* file) {
    device.SetName(file);
    device.Attach(audio);
    device.SetFileName(std::string("C:\\Vantrice\\Suoni\\") + file);
  }
  // The output the disk driver wrote, once the service has closed it.
  Samples Written() const {
    std::ifstream in(output, std::ios::binary);
    return AsSamples(std::string((std::istreambuf_iterator<char>(in)), {}));
  }
  // SDL's disk driver writes the output to `file`: as fast as it can (so that only the mixer's
  // waits hold it), or at the pace of a sound card.
  static void WriteOutputTo(const std::string& file, bool atOnce) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    if (atOnce)
      setenv("SDL_DISKAUDIODELAY", "0", 1);
    else
      unsetenv("SDL_DISKAUDIODELAY");
  }
  // Where the ramp starts in the output, each time it was heard.
  static std::vector<std::size_t> RampStarts(const Samples& s) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i + 2 < s.size(); ++i)
      if (s[i] == 0 && s[i + 1] == 10 && s[i + 2] == 20) starts.push_back(i);
    return starts;
  }
  // Time enough for the output thread to write a short sound, even on a busy machine.
  static void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }

  TempFolder drive;
  TempFolder working;
  FileSystem files{drive.Path(), working.Path()};
  std::string output = (working.Path() / "output.raw").string();
};

TEST_F(SdlAudioTest, EveryPlayOfADeviceIsWrittenFromItsBeginningToTheOneOutput) {
  WriteOutputTo(output, true);
  {
    SdlAudio audio(files);
    SoundDevice ramp;
    Bind(ramp, audio, "Ramp.wav");
    ramp.PlayFromStart();
    EXPECT_TRUE(audio.HasOutput());
    Pause();
    // The output thread writes no silence of its own while nothing plays. Its file may still
    // take what the disk driver buffered (two buffers of 2048 samples at most); a thread that
    // did not wait would write hundreds of thousands of samples meanwhile.
    const auto before = std::filesystem::file_size(output);
    Pause();
    EXPECT_LE(std::filesystem::file_size(output) - before, 2u * 2048 * 2);
    ramp.PlayFromStart();
    Pause();
  }
  const Samples s = Written();
  const std::vector<std::size_t> starts = RampStarts(s);
  ASSERT_EQ(starts.size(), 2u);
  for (std::size_t start : starts)
    for (int k = 0; k < 3000; k += 499) EXPECT_EQ(s[start + k], k * 10) << "sample " << k;
}

TEST_F(SdlAudioTest, ClosingADeviceWhileItPlaysSilencesIt) {
  WriteOutputTo(output, false);
  {
    SdlAudio audio(files);
    SoundDevice long_, ramp;
    Bind(long_, audio, "Lungo.wav");
    Bind(ramp, audio, "Ramp.wav");
    long_.PlayFromStart();
    Pause();
    long_.SetCommand("Close");
    ramp.PlayFromStart();
    Pause();
  }
  const Samples s = Written();
  EXPECT_GT(std::count(s.begin(), s.end(), 1000), 0);
  EXPECT_LT(std::count(s.begin(), s.end(), 1000), 22050) << "the closed sound goes on";
  const auto rampEnd = std::find(s.begin(), s.end(), 29990);
  ASSERT_NE(rampEnd, s.end());
  EXPECT_EQ(std::find(rampEnd, s.end(), 1000), s.end()) << "the closed sound goes on";
}

TEST_F(SdlAudioTest, WithNoAudioOutputEveryCommandIsSilenceAndNothingHangs) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  const auto start = std::chrono::steady_clock::now();
  {
    SdlAudio audio(files);
    SoundDevice ramp, broken, missing;
    Bind(ramp, audio, "Ramp.wav");
    Bind(broken, audio, "Rotto.wav");
    Bind(missing, audio, "Manca.wav");
    for (SoundDevice* d : {&ramp, &broken, &missing}) {
      d->PlayFromStart();
      d->PlayFromStart();
    }
    EXPECT_FALSE(audio.HasOutput());
    EXPECT_TRUE(ramp.IsOpen());
    EXPECT_FALSE(missing.IsOpen());
    ramp.SetCommand("Close");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(SdlAudioTest, AMalformedFileIsSilenceBesideTheOtherSounds) {
  WriteOutputTo(output, true);
  {
    SdlAudio audio(files);
    SoundDevice broken, ramp;
    Bind(broken, audio, "Rotto.wav");
    Bind(ramp, audio, "Ramp.wav");
    broken.PlayFromStart();
    ramp.PlayFromStart();
    Pause();
  }
  const Samples s = Written();
  const auto first = std::find_if(s.begin(), s.end(), [](std::int16_t v) { return v != 0; });
  ASSERT_NE(first, s.end());
  EXPECT_EQ(*first, 10) << "the ramp alone, from its second sample";
  EXPECT_EQ(std::count(s.begin(), s.end(), 29990), 1);
}

// Waits until the service has an output, or has none, as `wanted` says; false after `limit`.
bool OutputBecomes(const SdlAudio& audio, bool wanted, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (audio.HasOutput() != wanted)
    if (std::chrono::steady_clock::now() > end)
      return false;
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return true;
}

// The far end of a pipe that the disk driver writes into, as a sound server takes an output: it
// answers from `answers` on and then reads all that comes, until the output closes.
class PipeServer {
 public:
  PipeServer(std::filesystem::path pipe, std::chrono::steady_clock::time_point answers)
      : pipe_(std::move(pipe)), thread_([this, answers] { Serve(answers); }) {}
  ~PipeServer() {
    stop_ = true;
    thread_.join();
  }
  // When the first sound that is not silence came; nullopt before.
  std::optional<std::chrono::steady_clock::time_point> FirstSound() const {
    std::lock_guard lock(mutex_);
    return firstSound_;
  }
  // What came, the output's leading silence left out.
  Samples Heard() const {
    std::lock_guard lock(mutex_);
    return AsSamples(bytes_, true);
  }

 private:
  void Serve(std::chrono::steady_clock::time_point answers) {
    std::this_thread::sleep_until(answers);
    const int end = open(pipe_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (end < 0) return;
    bool connected = false;
    while (!stop_) {
      pollfd ready{end, POLLIN, 0};
      poll(&ready, 1, 20);
      char block[4096];
      const ssize_t got = read(end, block, sizeof block);
      if (got == 0 && connected) break;  // the output closed
      if (got <= 0) continue;
      connected = true;
      const std::string_view taken(block, static_cast<std::size_t>(got));
      std::lock_guard lock(mutex_);
      bytes_ += taken;
      if (!firstSound_ && taken.find_first_not_of('\0') != std::string_view::npos)
        firstSound_ = std::chrono::steady_clock::now();
    }
    close(end);
  }

  std::filesystem::path pipe_;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::string bytes_;
  std::optional<std::chrono::steady_clock::time_point> firstSound_;
  std::thread thread_;
};

// The disk driver stands for a sound server: writing into /dev/full, it loses its output as a
// client does when its server goes away. A link turned to a pipe brings the server back, slow
// to answer: the opening of the output waits until the pipe's far end opens, over a second
// later. Meanwhile, and through the close and the opening, the music goes on unheard.
TEST_F(SdlAudioTest, ALostOutputOpensAgainAndTheMusicGoesOnWhereItWouldBe) {
  // Ten seconds whose every sample tells its place: sample i holds i / 64.
  std::vector<int> places(22050 * 10);
  for (std::size_t i = 0; i < places.size(); ++i) places[i] = static_cast<int>(i / 64);
  drive.Write("Vantrice/Suoni/Posto.wav", WavBytes(places));
  const std::filesystem::path link = working.Path() / "server";
  const std::filesystem::path pipe = working.Path() / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/full", link);
  WriteOutputTo(link, false);
  std::optional<PipeServer> server;
  {
    SdlAudio audio(files);
    SoundDevice music, ramp;
    Bind(music, audio, "Posto.wav");
    Bind(ramp, audio, "Ramp.wav");
    music.PlayFromStart();
    const auto musicStart = std::chrono::steady_clock::now();
    ASSERT_TRUE(audio.HasOutput());
    Pause();
    ramp.PlayFromStart();  // unheard: the output is lost
    Pause();
    const std::filesystem::path back = working.Path() / "back";
    std::filesystem::create_symlink(pipe, back);
    std::filesystem::rename(back, link);
    // The output is looked at every 2 s: by then its opening waits on the pipe.
    const auto answers = std::chrono::steady_clock::now() + std::chrono::milliseconds(3500);
    server.emplace(pipe, answers);
    while (!server->FirstSound() &&
           std::chrono::steady_clock::now() - answers < std::chrono::seconds(5))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto heardAgain = server->FirstSound();
    ASSERT_TRUE(heardAgain) << "never heard again";
    EXPECT_LT(*heardAgain - answers, std::chrono::milliseconds(2500));
    // Heard again from where the music stands by now, past the output's leading silence.
    const Samples s = server->Heard();
    ASSERT_FALSE(s.empty());
    EXPECT_NEAR(s[0] * 64.0 / 22050,
                std::chrono::duration<double>(*heardAgain - musicStart).count(), 0.3);
    music.SetCommand("Close");
    ramp.PlayFromStart();
    Pause();
  }
  const Samples s = server->Heard();
  server.reset();
  const std::vector<std::size_t> starts = RampStarts(s);
  ASSERT_EQ(starts.size(), 1u) << "the ramp played while the output was lost is not heard later";
  for (int k = 0; k < 3000; k += 499) EXPECT_EQ(s[starts[0] + k], k * 10) << "sample " << k;
}

// With no output at the start (a sound server that comes later), the service tries again every
// 2 s, costs next to nothing meanwhile and keeps the game's commands quick.
TEST_F(SdlAudioTest, AnOutputMissingAtTheStartOpensOnceItIsThere) {
  const std::filesystem::path folder = working.Path() / "later";
  const std::string later = (folder / "output.raw").string();
  WriteOutputTo(later, true);
  SdlAudio audio(files);
  SoundDevice ramp;
  Bind(ramp, audio, "Ramp.wav");
  ramp.PlayFromStart();
  EXPECT_FALSE(audio.HasOutput());
  // The CPU time of the service's threads: the process's, less this thread's own.
  const auto cpu = [] {
    const auto seconds = [](clockid_t clock) {
      timespec t{};
      clock_gettime(clock, &t);
      return t.tv_sec + t.tv_nsec / 1e9;
    };
    return seconds(CLOCK_PROCESS_CPUTIME_ID) - seconds(CLOCK_THREAD_CPUTIME_ID);
  };
  const double before = cpu();
  std::chrono::steady_clock::duration longest{};
  for (int i = 0; i < 50; ++i) {
    const auto start = std::chrono::steady_clock::now();
    ramp.PlayFromStart();
    longest = std::max(longest, std::chrono::steady_clock::now() - start);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_LT(longest, std::chrono::milliseconds(10));
  // Five seconds without an output: the tries cost under 0.1% of a core.
  EXPECT_LT(cpu() - before, 0.005);
  EXPECT_FALSE(audio.HasOutput());
  std::filesystem::create_directory(folder);
  ASSERT_TRUE(OutputBecomes(audio, true, std::chrono::seconds(5)));
}

// The exit code of a child process that ends within `limit` (128 + the signal for one that dies
// of it), or nullopt for one that does not, which is killed.
std::optional<int> ExitCodeWithin(pid_t child, std::chrono::seconds limit) {
  int status = 0;
  pid_t ended = 0;
  const auto start = std::chrono::steady_clock::now();
  while ((ended = waitpid(child, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() - start < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (ended == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return std::nullopt;
  }
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// A sound server that takes the connection and never answers, as a hung one does, keeps SDL
// waiting 30 s. The game meanwhile starts, plays its sounds as silence and ends within
// seconds. Played in a child process, which leaves the opening of the output stuck behind.
TEST_F(SdlAudioTest, ASoundServerThatNeverAnswersHoldsUpNeitherTheGameNorItsEnd) {
  const std::string socketPath = (working.Path() / "server").string();
  const int server = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(server, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(server, 8), 0);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    setenv("PULSE_SERVER", ("unix:" + socketPath).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    {
      SdlAudio audio(files);
      SoundDevice ramp;
      Bind(ramp, audio, "Ramp.wav");
      ramp.PlayFromStart();
      // The game goes on only once the output's opening waits on the server: a connection stands
      // in the server's queue, never taken.
      pollfd queued{server, POLLIN, 0};
      if (poll(&queued, 1, 5000) != 1) _exit(2);
      ramp.PlayFromStart();
      ramp.SetCommand("Close");
    }
    _exit(0);
  }
  // Well under the server's 30 s, with room for a sanitizer build on a busy machine.
  const std::optional<int> code = ExitCodeWithin(child, std::chrono::seconds(10));
  close(server);
  ASSERT_TRUE(code) << "the game waited for the sound server";
  EXPECT_EQ(*code, 0) << "2: the output's opening never asked the server";
}

// A sound server that stops answering while the game plays (its process stopped, say) holds
// SDL's close of the output for as long as it stays so. The program's end goes on without it,
// with nothing leaked. The disk driver stands for it, writing into a pipe that nobody reads:
// once the pipe is full its write, and with it the close, waits for ever. Played in a child
// process, which ends as the program does, through exit and the sanitizers' checks.
TEST_F(SdlAudioTest, AnOutputWhoseCloseHangsHoldsUpNotTheEnd) {
  const std::filesystem::path pipe = working.Path() / "server";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Open for reading, so that the output opens, and never read.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    if (reader < 0) _exit(2);
    WriteOutputTo(pipe, true);
    std::chrono::steady_clock::time_point ending;
    {
      SdlAudio audio(files);
      SoundDevice music;
      Bind(music, audio, "Lungo.wav");
      music.PlayFromStart();
      if (!audio.HasOutput()) _exit(3);
      int queued = 0;
      for (int k = 0; k < 500 && queued < 65536; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ioctl(reader, FIONREAD, &queued);
      }
      if (queued < 65536) _exit(4);
      ending = std::chrono::steady_clock::now();
    }
    const bool inTime = std::chrono::steady_clock::now() - ending < std::chrono::seconds(2);
    std::exit(inTime ? 0 : 5);
  }
  const std::optional<int> code = ExitCodeWithin(child, std::chrono::seconds(20));
  ASSERT_TRUE(code) << "the end waited for the output's close";
  EXPECT_EQ(*code, 0)
      << "2: no pipe; 3: no output; 4: the pipe never filled; 5: the end took 2 s or more; "
         "other: a sanitizer's report or a crash";
}

}  // namespace
