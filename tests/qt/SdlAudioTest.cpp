// The program's sound service on SDL's own drivers: the disk driver writes the one output stream
// to a file, and an unknown driver stands for a machine with no audio output at all.
#include "platform/qt/SdlAudio.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <sys/socket.h>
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
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    Samples s(bytes.size() / 2);
    std::memcpy(s.data(), bytes.data(), s.size() * 2);
    return s;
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
    if (std::chrono::steady_clock::now() > end) return false;
    else std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return true;
}

// The disk driver stands for a sound server: writing into /dev/full, it loses its output as a
// client does when its server goes away; a link turned to a real file brings the server back.
TEST_F(SdlAudioTest, ALostOutputOpensAgainAndTheMusicGoesOnWhereItWouldBe) {
  // Ten seconds whose every sample tells its place: sample i holds i / 64.
  std::vector<int> places(22050 * 10);
  for (std::size_t i = 0; i < places.size(); ++i) places[i] = static_cast<int>(i / 64);
  drive.Write("Vantrice/Suoni/Posto.wav", WavBytes(places));
  const std::filesystem::path link = working.Path() / "server";
  std::filesystem::create_symlink("/dev/full", link);
  WriteOutputTo(link, false);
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
    std::filesystem::create_symlink(output, back);
    std::filesystem::rename(back, link);
    const auto serverBack = std::chrono::steady_clock::now();
    const auto written = [this] {
      std::error_code none;
      return std::filesystem::exists(output, none) ? std::filesystem::file_size(output, none) : 0;
    };
    while (written() < 4096 &&
           std::chrono::steady_clock::now() - serverBack < std::chrono::seconds(5))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto heardAgain = std::chrono::steady_clock::now();
    EXPECT_LT(heardAgain - serverBack, std::chrono::milliseconds(2500));
    // The music went on unheard meanwhile, and is heard again from where it stands by now.
    const Samples s = Written();
    ASSERT_FALSE(s.empty()) << "never heard again";
    EXPECT_NEAR(s[0] * 64.0 / 22050,
                std::chrono::duration<double>(heardAgain - musicStart).count(), 0.3);
    music.SetCommand("Close");
    ramp.PlayFromStart();
    Pause();
  }
  const Samples s = Written();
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

// A sound server that takes the connection and never answers, as a hung one does, keeps SDL
// waiting 30 s. The game meanwhile starts, plays its sounds as silence and ends as quickly as
// without it. Played in a child process, which leaves the opening of the output stuck behind.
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
      ramp.PlayFromStart();
      ramp.SetCommand("Close");
    }
    _exit(0);
  }
  // Well under the server's 30 s, with room for a sanitizer build on a busy machine.
  int status = 0;
  pid_t ended = 0;
  const auto start = std::chrono::steady_clock::now();
  while ((ended = waitpid(child, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (ended == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  close(server);
  ASSERT_EQ(ended, child) << "the game waited for the sound server";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
