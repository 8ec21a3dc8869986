// The service that puts forms on the screen and ends the program when the last one goes.
#pragma once

class Form;

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  virtual void Shown(Form& form) = 0;
  virtual void Unloaded(Form& form) = 0;
};
