// The mixer: each voice sounds from its own place in its own file, the voices add up, a voice
// ends with its sound or its device, and a file that is no WAV it can play is silence.
#include "platform/qt/Mixer.h"

#include <chrono>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/TestEnvironment.h"
#include "qt/WavBytes.h"

namespace {

using Samples = std::vector<std::int16_t>;

class MixerTest : public ::testing::Test {
 protected:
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
  Voice voice(File("a.wav", WavBytes({100, 200, 300, 400, 500, 600})));
  mixer.Add(voice);
  EXPECT_EQ(Next(4), Expect({0, 0, 0, 0})) << "nothing plays before Play";
  mixer.Play(voice);
  EXPECT_EQ(Next(4), Expect({100, 200, 300, 400}));
  EXPECT_EQ(Next(4), Expect({500, 600, 0, 0}));
  EXPECT_FALSE(voice.playing);
  EXPECT_EQ(Next(4), Expect({0, 0, 0, 0}));
  mixer.Play(voice);
  EXPECT_EQ(Next(2), Expect({0, 0})) << "Play at the end plays nothing";
  mixer.Remove(voice);
}

TEST_F(MixerTest, RewindStopsAtTheBeginningAndPlayGoesOnFromWhereItStands) {
  Voice voice(File("ramp.wav", WavBytes(Ramp(10, 10))));
  mixer.Add(voice);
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
  Voice first(File("a.wav", WavBytes(Ramp(8, 100))));
  Voice second(File("b.wav", WavBytes({-7, -7, -7, -7, -7, -7, -7, -7})));
  Voice third(File("c.wav", WavBytes({32700, 32700})));
  mixer.Add(first);
  mixer.Add(second);
  mixer.Add(third);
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
  Voice kept(File("a.wav", WavBytes({5, 5, 5, 5, 5, 5})));
  auto closed = std::make_unique<Voice>(File("b.wav", WavBytes({50, 50, 50, 50, 50, 50})));
  mixer.Add(kept);
  mixer.Add(*closed);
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
  Voice bytes(File("u8.wav", WavBytes({192, 192, 192, 192, 64, 64, 64, 64}, 1, 22050, 8)));
  mixer.Add(bytes);
  mixer.Play(bytes);
  const Samples u8 = Next(8);
  EXPECT_EQ(u8[0], 16384);
  EXPECT_EQ(u8[5], -16384);
  mixer.Remove(bytes);

  Voice stereo(File("st.wav", WavBytes({1000, 3000, 1000, 3000, 1000, 3000}, 2)));
  mixer.Add(stereo);
  mixer.Play(stereo);
  const Samples st = Next(4);
  EXPECT_NEAR(st[0], 2000, 2);
  EXPECT_NEAR(st[2], 2000, 2);
  EXPECT_EQ(st[3], 0) << "three frames only";
  mixer.Remove(stereo);

  // Twice the rate: a second of sound at 44100 Hz lasts a second of output.
  Voice fast(File("44.wav", WavBytes(std::vector<int>(44100, 8000), 1, 44100)));
  mixer.Add(fast);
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
    Voice voice(File("bad.wav", c.bytes));
    EXPECT_FALSE(voice.Valid()) << c.what;
    mixer.Add(voice);
    mixer.Play(voice);
    EXPECT_EQ(Next(4), Expect({0, 0, 0, 0})) << c.what;
    mixer.Rewind(voice);
    mixer.Remove(voice);
  }
}

TEST_F(MixerTest, TheOutputThreadSleepsUntilAVoicePlaysOrTheOutputStops) {
  Voice voice(File("a.wav", WavBytes({1, 2})));
  mixer.Add(voice);
  auto waiting = std::async(std::launch::async, [this] { mixer.WaitForSound(); });
  EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
  mixer.Play(voice);
  EXPECT_EQ(waiting.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  Next(4);  // the voice ends
  auto stopping = std::async(std::launch::async, [this] { mixer.WaitForSound(); });
  EXPECT_EQ(stopping.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
  mixer.Stop();
  EXPECT_EQ(stopping.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  mixer.Remove(voice);
}

}  // namespace
