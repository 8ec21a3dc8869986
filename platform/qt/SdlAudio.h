// The game's sounds on SDL: one output stream at a time, every open sound device a voice of one
// mixer, every voice streamed from its file.
#pragma once

#include <memory>
#include <thread>

#include "platform/Audio.h"

class FileSystem;

class SdlAudio : public Audio {
 public:
  explicit SdlAudio(const FileSystem& files);
  // Closes the output and ends its thread. Waits at most 1.5 s: a sound server that does not
  // answer may hold an opening or a close of the output for ever, and the program must end all
  // the same. The thread then finishes on its own, silently, if the server ever answers.
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Never waits for the sound server: the output opens beside the game, and a sound played
  // before it is first open starts once it is. A lost output (a sound server that went away,
  // or none at the start) is opened again every 2 seconds until it is back; meanwhile the
  // sounds run on unheard.
  std::unique_ptr<SoundPlayer> Open(const std::string& gamePath) override;
  // Whether a sound output is open; waits while an opening of it is under way. For the tests,
  // which need to know.
  bool HasOutput() const;

  struct Output;  // the mixer and the output stream, shared with the thread that keeps it

 private:
  const FileSystem& files_;
  std::shared_ptr<Output> output_;
  std::thread keeper_;
};
