// Sound devices: the four commands and their effects in each state.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/SoundRecorder.h"
#include "platform/SoundDevice.h"

namespace {

using Effects = std::vector<std::string>;

// Sends command words to one device bound to a file and compares two records kept by the recorder:
// Commands, which lists what was sent, and Effects, which lists what the device really did. The
// device is either closed or open, and a command that does not fit its state leaves no effect. The
// recorder is declared before the device attached to it, so it is destroyed after it.
class SoundDeviceTest : public ::testing::Test {
 protected:
  SoundDeviceTest() {
    device.SetName("mmcSuoni(7)");
    device.Attach(recorder);
    device.SetFileName("Vantrice\\Suoni\\Click.wav");
  }
  void Send(std::initializer_list<const char*> commands) {
    for (const char* c : commands) device.SetCommand(c);
  }
  SoundRecorder recorder;
  SoundDevice device;
};

TEST_F(SoundDeviceTest, BindingAFileOpensNothing) {
  EXPECT_FALSE(device.IsOpen());
  EXPECT_TRUE(recorder.Effects().empty());
  EXPECT_TRUE(recorder.Commands().empty());
}

TEST_F(SoundDeviceTest, PrevBeforeOpenDoesNothing) {
  Send({"Prev"});
  EXPECT_FALSE(device.IsOpen());
  EXPECT_TRUE(recorder.Effects().empty());
}

TEST_F(SoundDeviceTest, OpenOnAnOpenDeviceDoesNothing) {
  Send({"Open", "Open"});
  // The second Open neither reopens nor rewinds.
  EXPECT_EQ(recorder.Effects(), Effects{"open Vantrice\\Suoni\\Click.wav"});
}

TEST_F(SoundDeviceTest, PrevOpenPlayTwicePlaysTwiceFromTheBeginning) {
  Send({"Prev", "Open", "Play", "Prev", "Open", "Play"});
  const std::string f = "Vantrice\\Suoni\\Click.wav";
  // Six commands leave four effects: the first Prev finds the device closed, and the second Open
  // finds it open already. Prev on an open device is what rewinds it.
  EXPECT_EQ(recorder.Effects(), (Effects{"open " + f, "play " + f, "rewind " + f, "play " + f}));
}

TEST_F(SoundDeviceTest, CloseStopsAndANewPlayNeedsAnOpen) {
  Send({"Open", "Play", "Close", "Play", "Close"});
  const std::string f = "Vantrice\\Suoni\\Click.wav";
  // The last Play and the last Close both meet a closed device and add nothing.
  EXPECT_EQ(recorder.Effects(), (Effects{"open " + f, "play " + f, "close " + f}));
  EXPECT_FALSE(device.IsOpen());
}

TEST_F(SoundDeviceTest, EveryCommandIsRecordedEvenWithoutEffect) {
  Send({"Prev", "Open", "Play", "Stop", "Close", "Close"});
  std::vector<SoundRecorder::Sent> expected;
  for (const char* c : {"Prev", "Open", "Play", "Stop", "Close", "Close"})
    expected.push_back({"mmcSuoni(7)", c});
  // Repeats count as well: both Close commands are kept, each under the device's name.
  EXPECT_EQ(recorder.Commands(), expected);
}

TEST_F(SoundDeviceTest, AFileThatCannotBeOpenedIsSilence) {
  // Must be set before Open is sent, with the same spelling as the bound file.
  recorder.unopenable.push_back("Vantrice\\Suoni\\Click.wav");
  Send({"Prev", "Open", "Play", "Close"});
  EXPECT_FALSE(device.IsOpen());
  EXPECT_TRUE(recorder.Effects().empty());
  // The failure shows only in the effects; all four commands are still recorded.
  EXPECT_EQ(recorder.Commands().size(), 4u);
}

TEST(SoundDeviceWithoutFile, OpenWithNoFileBoundDoesNothing) {
  SoundRecorder recorder;
  SoundDevice device;
  device.Attach(recorder);
  device.SetCommand("Open");
  device.SetCommand("Play");
  EXPECT_FALSE(device.IsOpen());
  EXPECT_TRUE(recorder.Effects().empty());
}

}  // namespace
