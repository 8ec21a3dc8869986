// A main window in the test environment: virtual clock, sound recorder, scripted numbers,
// a chosen screen and a temporary install folder in the working folder.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/frmVantrice.h"
#include "harness/TestEnvironment.h"

class BoardFixture : public ::testing::Test {
 protected:
  BoardFixture() { env.random.AllowSeeded(7); }

  // The window is built on first use, so a test can prepare files and the screen first.
  frmVantrice& board() {
    if (!board_) board_ = std::make_unique<frmVantrice>(env.services);
    return *board_;
  }
  frmVantrice& Started() {
    board().Show();
    return board();
  }
  // A data file of the install folder in the working folder, as the game finds it with no root.
  void WriteData(const std::string& file, const std::string& bytes) {
    env.working.Write("Vantrice/" + file, bytes);
  }
  std::string ReadData(const std::string& file) { return env.working.Read("Vantrice/" + file); }

  TestEnvironment env;

 private:
  std::unique_ptr<frmVantrice> board_;
};
