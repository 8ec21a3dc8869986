// The mixer: each voice sounds from its own place in its own file, the voices add up, a voice
// ends with its sound or its device, and a file that is no WAV it can play is silence.
#include "platform/qt/Mixer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "harness/TestEnvironment.h"
#include "qt/WavBytes.h"

namespace {

using Samples = std::vector<std::int16_t>;

class MixerTest : public ::testing::Test {
 protected:
  // A voice of the mixer, which keeps it.
  Voice& Added(const std::string& path) {
    auto voice = std::make_shared<Voice>(path);
    mixer.Add(voice);
    return *voice;
  }
  std::string File(const std::string& name, const std::string& bytes) {
    folder.Write(name, bytes);
    return (folder.Path() / name).string();
  }
  // The next `frames` samples of the output.
  Samples Next(int frames) {
    Samples out(static_cast<std::size_t>(frames));
    mixer.Mix(reinterpret_cast<std::uint8_t*>(out.data()), frames * 2);
    return out;
  }
  static Samples Expect(std::vector<int> values) { return Samples(values.begin(), values.end()); }

  TempFolder folder;
  Mixer mixer;
};

TEST_F(MixerTest, APlayedVoiceSoundsItsSamplesThenFallsSilent) {
  Voice& voice = Added(File("a.wav", WavBytes({100, 200, 300, 400, 500, 600})));
  EXPECT_EQ(Next(4), Expect({0, 0, 0, 0})) << "nothing plays before Play";
  mixer.Play(voice);
  EXPECT_EQ(Next(4), Expect({100, 200, 300, 400}));
  EXPECT_EQ(Next(4), Expect({500, 600, 0, 0}));
  EXPECT_FALSE(mixer.Playing(voice));
  EXPECT_EQ(Next(4), Expect({0, 0, 0, 0}));
  mixer.Play(voice);
  EXPECT_EQ(Next(2), Expect({0, 0})) << "Play at the end plays nothing";
  mixer.Remove(voice);
}

TEST_F(MixerTest, RewindStopsAtTheBeginningAndPlayGoesOnFromWhereItStands) {
  Voice& voice = Added(File("ramp.wav", WavBytes(Ramp(10, 10))));
  mixer.Play(voice);
  EXPECT_EQ(Next(3), Expect({0, 10, 20}));
  mixer.Play(voice);  // playing already: it goes on
  EXPECT_EQ(Next(3), Expect({30, 40, 50}));
  mixer.Rewind(voice);
  EXPECT_EQ(Next(2), Expect({0, 0})) << "a rewound voice is stopped";
  mixer.Play(voice);
  EXPECT_EQ(Next(3), Expect({0, 10, 20})) << "played again from its beginning";
  mixer.Remove(voice);
}

TEST_F(MixerTest, VoicesSoundTogetherAndEachKeepsItsOwnPlace) {
  Voice& first = Added(File("a.wav", WavBytes(Ramp(8, 100))));
  Voice& second = Added(File("b.wav", WavBytes({-7, -7, -7, -7, -7, -7, -7, -7})));
  Voice& third = Added(File("c.wav", WavBytes({32700, 32700})));
  mixer.Play(first);
  EXPECT_EQ(Next(2), Expect({0, 100}));
  mixer.Play(second);
  EXPECT_EQ(Next(2), Expect({193, 293}));
  mixer.Play(third);
  EXPECT_EQ(Next(2), Expect({32767, 32767})) << "a sum beyond the range is clipped";
  EXPECT_EQ(Next(3), Expect({593, 693, -7}));
  mixer.Remove(first);
  mixer.Remove(second);
  mixer.Remove(third);
}

TEST_F(MixerTest, ARemovedVoiceIsHeardNoMore) {
  Voice& kept = Added(File("a.wav", WavBytes({5, 5, 5, 5, 5, 5})));
  auto closed = std::make_shared<Voice>(File("b.wav", WavBytes({50, 50, 50, 50, 50, 50})));
  mixer.Add(closed);
  mixer.Play(kept);
  mixer.Play(*closed);
  EXPECT_EQ(Next(2), Expect({55, 55}));
  mixer.Remove(*closed);
  closed.reset();
  EXPECT_EQ(Next(2), Expect({5, 5}));
  mixer.Remove(kept);
}

TEST_F(MixerTest, FilesInOtherFormatsAreConvertedToTheOutput) {
  // 8-bit samples are unsigned around 128; two channels become one.
  Voice& bytes = Added(File("u8.wav", WavBytes({192, 192, 192, 192, 64, 64, 64, 64}, 1, 22050, 8)));
  mixer.Play(bytes);
  const Samples u8 = Next(8);
  EXPECT_EQ(u8[0], 16384);
  EXPECT_EQ(u8[5], -16384);
  mixer.Remove(bytes);

  Voice& stereo = Added(File("st.wav", WavBytes({1000, 3000, 1000, 3000, 1000, 3000}, 2)));
  mixer.Play(stereo);
  const Samples st = Next(4);
  EXPECT_NEAR(st[0], 2000, 2);
  EXPECT_NEAR(st[2], 2000, 2);
  EXPECT_EQ(st[3], 0) << "three frames only";
  mixer.Remove(stereo);

  // Twice the rate: a second of sound at 44100 Hz lasts a second of output.
  Voice& fast = Added(File("44.wav", WavBytes(std::vector<int>(44100, 8000), 1, 44100)));
  mixer.Play(fast);
  int heard = 0;
  for (int i = 0; i < 30; ++i)
    for (std::int16_t s : Next(1024)) heard += s > 4000;
  EXPECT_NEAR(heard, kMixRate, 600);
  mixer.Remove(fast);
}

TEST_F(MixerTest, AMissingOrMalformedFileIsSilence) {
  const std::string good = WavBytes({100, 100, 100, 100});
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"no RIFF", "RIFX" + good.substr(4)},
      {"cut in the header", good.substr(0, 30)},
      {"no data chunk", good.substr(0, 36)},
      {"an empty data chunk", good.substr(0, 40) + std::string(4, '\0')},
      {"floating-point samples", WavBytes({1, 2, 3, 4}, 1, 22050, 16, 3)},
      {"24-bit samples", WavBytes({1, 2, 3, 4}, 1, 22050, 24)},
      {"eight channels", WavBytes({1, 2, 3, 4, 5, 6, 7, 8}, 8)},
  };
  Voice missing((folder.Path() / "none.wav").string());
  EXPECT_FALSE(missing.Valid());
  for (const auto& c : cases) {
    Voice& voice = Added(File("bad.wav", c.bytes));
    EXPECT_FALSE(voice.Valid()) << c.what;
    mixer.Play(voice);
    EXPECT_EQ(Next(4), Expect({0, 0, 0, 0})) << c.what;
    mixer.Rewind(voice);
    mixer.Remove(voice);
  }
}

TEST_F(MixerTest, AFileWhoseConverterCannotBeMadeIsSilence) {
  const Voice::MakeConverter noConverter = [](SDL_AudioFormat, Uint8, int, SDL_AudioFormat, Uint8,
                                              int) -> SDL_AudioStream* { return nullptr; };
  auto fast = std::make_shared<Voice>(
      File("44.wav", WavBytes(std::vector<int>(64, 8000), 1, 44100)), noConverter);
  EXPECT_FALSE(fast->Valid());
  mixer.Add(fast);
  mixer.Play(*fast);
  EXPECT_EQ(Next(4), Expect({0, 0, 0, 0})) << "raw bytes of another format are noise";
  // A file in the output's own format needs no converter.
  auto plain = std::make_shared<Voice>(File("a.wav", WavBytes({7, 7})), noConverter);
  mixer.Add(plain);
  mixer.Play(*plain);
  EXPECT_EQ(Next(3), Expect({7, 7, 0}));
}

// While no output hears them, the voices run on: once one is back the music stands where it
// would be, a short effect is over, and a voice that was not playing has not moved.
TEST_F(MixerTest, PassedTimeRunsThePlayingVoicesOnUnheard) {
  // Two seconds whose every sample tells its place: sample i holds i / 8.
  std::vector<int> places(22050 * 2);
  for (std::size_t i = 0; i < places.size(); ++i) places[i] = static_cast<int>(i / 8);
  Voice& music = Added(File("musica.wav", WavBytes(places)));
  Voice& effect = Added(File("effetto.wav", WavBytes(std::vector<int>(2205, 3))));  // 0.1 s
  Voice& waiting = Added(File("fermo.wav", WavBytes({7, 8, 9})));
  mixer.Play(music);
  mixer.Play(effect);

  mixer.Pass(std::chrono::milliseconds(500));  // 11025 samples
  EXPECT_TRUE(mixer.Playing(music));
  EXPECT_FALSE(mixer.Playing(effect)) << "the effect passed on to its end is over";
  mixer.Play(waiting);
  EXPECT_EQ(Next(2), Expect({11025 / 8 + 7, 11026 / 8 + 8}));

  mixer.Pass(std::chrono::seconds(1));  // from sample 11027 on, 22050 more
  EXPECT_EQ(Next(1), Expect({33077 / 8}));
  mixer.Pass(std::chrono::seconds(5));  // far past the music's end
  EXPECT_FALSE(mixer.Playing(music));
  EXPECT_EQ(Next(2), Expect({0, 0}));
}

TEST_F(MixerTest, TheOutputThreadSleepsUntilAVoicePlaysTheOutputIsInterruptedOrItsIdleTimeEnds) {
  using namespace std::chrono_literals;
  Voice& voice = Added(File("a.wav", WavBytes({1, 2})));
  const auto wait = [this](std::chrono::milliseconds idle) {
    return std::async(std::launch::async, [this, idle] { mixer.WaitForSound(idle); });
  };
  auto waiting = wait(60s);
  EXPECT_EQ(waiting.wait_for(100ms), std::future_status::timeout);
  mixer.Play(voice);
  EXPECT_EQ(waiting.wait_for(5s), std::future_status::ready);
  Next(4);  // the voice ends

  auto interrupted = wait(60s);
  EXPECT_EQ(interrupted.wait_for(100ms), std::future_status::timeout);
  mixer.Interrupt();
  EXPECT_EQ(interrupted.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(wait(60s).wait_for(5s), std::future_status::ready) << "no waiting until Resume";
  mixer.Resume();

  const auto start = std::chrono::steady_clock::now();
  auto idle = wait(300ms);
  EXPECT_EQ(idle.wait_for(100ms), std::future_status::timeout);
  EXPECT_EQ(idle.wait_for(5s), std::future_status::ready);
  EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
}


// A sound file on a slow disk: once `slow` is set, its next read waits a second first.
class SlowFile {
 public:
  explicit SlowFile(std::string bytes) : bytes_(std::move(bytes)) {}
  std::FILE* Open() {
    cookie_io_functions_t io{};
    io.read = [](void* cookie, char* buffer, std::size_t size) -> ssize_t {
      auto& file = *static_cast<SlowFile*>(cookie);
      if (file.slow.exchange(false)) {
        file.reading = true;
        std::this_thread::sleep_for(std::chrono::seconds(1));
      }
      const std::size_t n = std::min(size, file.bytes_.size() - file.at_);
      std::memcpy(buffer, file.bytes_.data() + file.at_, n);
      file.at_ += n;
      return static_cast<ssize_t>(n);
    };
    io.seek = [](void* cookie, off64_t* offset, int whence) {
      auto& file = *static_cast<SlowFile*>(cookie);
      const off64_t base = whence == SEEK_SET   ? 0
                           : whence == SEEK_CUR ? static_cast<off64_t>(file.at_)
                                                : static_cast<off64_t>(file.bytes_.size());
      if (base + *offset < 0 || base + *offset > static_cast<off64_t>(file.bytes_.size())) return -1;
      file.at_ = static_cast<std::size_t>(base + *offset);
      *offset = base + *offset;
      return 0;
    };
    std::FILE* file = fopencookie(this, "rb", io);
    // Unbuffered, so that every read of the voice is a read of the disk.
    if (file) std::setvbuf(file, nullptr, _IONBF, 0);
    return file;
  }
  std::atomic<bool> slow{false};
  std::atomic<bool> reading{false};

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

// On a slow disk (a network home folder, a disk waking up) the output thread waits for its
// reads; a click of the game never waits with it.
TEST_F(MixerTest, TheGamesCommandsNeverWaitForAReadOfTheOutputThread) {
  using namespace std::chrono_literals;
  SlowFile disk(WavBytes(std::vector<int>(22050, 300)));
  auto music = std::make_shared<Voice>(disk.Open());
  ASSERT_TRUE(music->Valid());
  mixer.Add(music);
  mixer.Play(*music);
  disk.slow = true;
  Samples heard(1024);
  auto output = std::async(std::launch::async, [&] {
    mixer.Mix(reinterpret_cast<std::uint8_t*>(heard.data()), 2048);
  });
  for (int i = 0; i < 5000 && !disk.reading; ++i) std::this_thread::sleep_for(1ms);
  ASSERT_TRUE(disk.reading);

  const std::string click = File("click.wav", WavBytes({5, 5, 5, 5}));
  std::chrono::steady_clock::duration longest{};
  const auto timed = [&longest](auto command) {
    const auto start = std::chrono::steady_clock::now();
    command();
    longest = std::max(longest, std::chrono::steady_clock::now() - start);
  };
  for (int device = 0; device < 3; ++device) {
    std::shared_ptr<Voice> voice;
    timed([&] {
      voice = std::make_shared<Voice>(click);
      mixer.Add(voice);
    });
    timed([&] { mixer.Rewind(*voice); });
    timed([&] { mixer.Play(*voice); });
    timed([&] { mixer.Remove(*voice); });
  }
  EXPECT_LT(longest, 10ms);
  EXPECT_EQ(output.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(heard[0], 300) << "the slow voice is heard all the same";
}

}  // namespace
