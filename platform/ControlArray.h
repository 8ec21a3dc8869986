// An array of controls (or timers, or sound devices) with the game's own bounds, such as 1..15.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Check.h"

// Builds all its elements in the constructor, names each after its game index and from then on
// turns that index into a vector slot. The elements are held by pointer, so their addresses stay
// put while the array lives and a form or container can keep them.
template <class T>
class ControlArray {
 public:
  ControlArray(const std::string& name, int lower, int upper) : lower_(lower) {
    VANTRICE_CHECK(lower <= upper);
    for (int i = lower; i <= upper; ++i) {
      items_.push_back(std::make_unique<T>());
      items_.back()->SetName(name + "(" + std::to_string(i) + ")");
    }
  }

  T& operator()(int index) { return *items_[Slot(index)]; }
  const T& operator()(int index) const { return *items_[Slot(index)]; }

  int LBound() const { return lower_; }
  int UBound() const { return lower_ + static_cast<int>(items_.size()) - 1; }

  void ForEach(const std::function<void(int, T&)>& visit) {
    for (int i = LBound(); i <= UBound(); ++i) visit(i, (*this)(i));
  }

  // The events of an array's element receive its index.
  void OnClick(const std::function<void(int)>& handler) {
    // Each lambda keeps its own copy of the handler and the index, because both the reference and
    // the loop variable are gone when the event fires.
    ForEach([&](int i, T& c) { c.OnClick = [handler, i] { handler(i); }; });
  }
  template <class Event>
  void OnMouse(std::function<void(const Event&)> T::*slot,
               const std::function<void(int, const Event&)>& handler) {
    ForEach([&](int i, T& c) { c.*slot = [handler, i](const Event& e) { handler(i, e); }; });
  }

 private:
  std::size_t Slot(int index) const {
    // With bounds 1 to 15, index 3 gives slot 2, while 0 or 16 aborts.
    VANTRICE_CHECK(index >= LBound() && index <= UBound());
    return static_cast<std::size_t>(index - lower_);
  }

  int lower_;
  std::vector<std::unique_ptr<T>> items_;
};
