// Puts each shown form in a full-screen window of its own; quits when the last form unloads.
#pragma once

#include <map>

#include "platform/WindowSystem.h"
#include "platform/qt/PictureCache.h"

class FormView;
class Screen;

class QtWindowSystem : public WindowSystem {
 public:
  explicit QtWindowSystem(const Screen& screen) : screen_(screen) {}
  ~QtWindowSystem() override;
  void Shown(Form& form) override;
  void Unloaded(Form& form) override;
  FormView* ViewOf(const Form& form) const;
  // Closes the windows still open, before their forms go: a window closed from outside the
  // game ends the program with its form still loaded.
  void CloseAll();

 private:
  const Screen& screen_;
  PictureCache pictures_;
  std::map<const Form*, FormView*> views_;
};
