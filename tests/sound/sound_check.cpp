// Plays the game's own sound devices and files through the program's sound service, on a fixed
// timeline, and writes down when each command was sent. The scripts beside it record what the
// sound server heard and find each sound in the recording.
//   sound_check <recording being written> <timeline to write>   (run in the build folder)
//   sound_check --comeback <ready file> <back file> <recording being written> <timeline>
//     plays on while the sound server goes away (it makes <ready file> for the script to take
//     it away) and until <back file> appears, then writes the timeline of the play that follows.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "game/TabellaSuoni.h"
#include "platform/FileSystem.h"
#include "platform/SoundDevice.h"
#include "platform/qt/SdlAudio.h"

namespace {

using Clock = std::chrono::steady_clock;

class Timeline {
 public:
  Timeline(const char* recording, const char* timeline) : Timeline(timeline) {
    NoteOrigin(recording);
  }
  // A timeline from now, whose origin in the recording is noted later.
  explicit Timeline(const char* timeline) : out_(timeline), start_(Clock::now()) {}
  // Where the recording stands now, less the time since the start: the origin of the timeline
  // inside the recording.
  void NoteOrigin(const char* recording) {
    std::error_code e;
    const auto bytes = std::filesystem::file_size(recording, e);
    out_ << "origin " << (e ? 0.0 : double(bytes) / (2 * 22050)) - Seconds() << "\n";
  }
  // Waits until `seconds` after the start, then notes the moment under `name`.
  void At(double seconds, const std::string& name) {
    std::this_thread::sleep_until(start_ + std::chrono::duration<double>(seconds));
    out_ << name << " " << Seconds() << "\n";
  }

 private:
  double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

  std::ofstream out_;
  Clock::time_point start_;
};

// Plays on while there is no sound server, as the game does, until the script makes <back file>
// the moment the server answers; 5 s after that one more sound must be heard.
int Comeback(const char* ready, const char* back, const char* recording, const char* timeline) {
  FileSystem files("/nonexistent-drive-c", std::filesystem::current_path());
  SdlAudio audio(files);
  SoundDevice click, play;
  click.Attach(audio);
  click.SetFileName(std::string("Vantrice\\") + kFileSuoni[29]);
  play.Attach(audio);
  play.SetFileName(std::string("Vantrice\\") + kFileSuoni[8]);
  click.PlayFromStart();
  std::this_thread::sleep_for(std::chrono::seconds(1));
  std::ofstream(ready).put('\n');
  const auto giveUp = Clock::now() + std::chrono::seconds(60);
  for (int k = 0; !std::filesystem::exists(back); ++k) {
    if (Clock::now() > giveUp) return 1;
    if (k % 25 == 0) click.PlayFromStart();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  Timeline at(timeline);
  // The script starts its recording once the server answers.
  std::error_code none;
  while (std::filesystem::file_size(recording, none) == 0 || none)
    if (Clock::now() > giveUp) return 1;
    else std::this_thread::sleep_for(std::chrono::milliseconds(10));
  at.NoteOrigin(recording);
  at.At(5.0, "play");
  play.PlayFromStart();
  at.At(6.0, "end");
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 6 && std::string(argv[1]) == "--comeback")
    return Comeback(argv[2], argv[3], argv[4], argv[5]);
  if (argc != 3) return 2;
  FileSystem files("/nonexistent-drive-c", std::filesystem::current_path());
  SdlAudio audio(files);
  SoundDevice intro;
  intro.Attach(audio);
  intro.SetFileName("Vantrice\\Musiche\\Mus00.wav");
  SoundDevice suoni[34];
  for (int i = 0; i < 34; ++i) {
    suoni[i].Attach(audio);
    suoni[i].SetFileName(std::string("Vantrice\\") + kFileSuoni[i]);
  }
  Timeline at(argv[1], argv[2]);

  // The start screen's intro: "Open", "Prev", "Play"; closed by the hand-over.
  at.At(0.5, "intro");
  intro.SetCommand("Open");
  intro.SetCommand("Prev");
  intro.SetCommand("Play");
  at.At(1.5, "intro-closed");
  intro.SetCommand("Close");

  // One effect, the registration, 30 times 1.5 s apart.
  for (int k = 0; k < 30; ++k) {
    at.At(2.0 + 1.5 * k, "play");
    suoni[8].PlayFromStart();
  }

  // A throw alone, then a throw whose dice are revealed one per tick of 650 ms, each with the
  // sound of its symbol.
  at.At(46.5, "throw-alone");
  suoni[9].PlayFromStart();
  at.At(47.5, "throw");
  suoni[9].PlayFromStart();
  const int faces[] = {3, 1, 6, 2, 5};
  for (int d = 0; d < 5; ++d) {
    at.At(48.15 + 0.65 * d, "symbol");
    suoni[faces[d]].PlayFromStart();
  }

  // A background track alone, then the same track from its beginning with the defeat sound
  // over it, then the change to the next track on one tick: "Close", then "Prev", "Open", "Play".
  at.At(51.5, "music-alone");
  suoni[17].PlayFromStart();
  at.At(53.5, "music-closed");
  suoni[17].SetCommand("Close");
  at.At(54.0, "music");
  suoni[17].PlayFromStart();
  at.At(55.0, "defeat");
  suoni[33].PlayFromStart();
  at.At(57.0, "track-change");
  suoni[17].SetCommand("Close");
  suoni[18].PlayFromStart();
  at.At(58.0, "end");
  return 0;
}
