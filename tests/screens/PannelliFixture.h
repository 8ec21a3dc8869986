// A started board driven by the mouse as the player drives it, at the centre of a control.
#pragma once

#include <string>
#include <vector>

#include "harness/BoardFixture.h"
#include "harness/SoundRecorder.h"
#include "platform/Label.h"
#include "platform/Style.h"

class PannelliFixture : public BoardFixture {
 protected:
  void SetUp() override {
    Started();
    env.sounds.Clear();
  }

  static float X(const Control& c) { return c.FormLeft() + c.Width() / 2; }
  static float Y(const Control& c) { return c.FormTop() + c.Height() / 2; }
  // Each goes through the dispatch of the control's own window.
  static void Premi(const Control& c) { c.OwnerForm()->MouseDown(X(c), Y(c)); }
  static void Rilascia(const Control& c) { c.OwnerForm()->MouseUp(X(c), Y(c)); }
  static void Clicca(const Control& c) { c.OwnerForm()->Click(X(c), Y(c)); }
  static void Sorvola(const Control& c) { c.OwnerForm()->MouseMove(X(c), Y(c)); }

  // A label button is a caption over a bordered box: the box is hit only along its top edge,
  // above the caption.
  static void ClickSulBottone(const Label& l) {
    Form& f = *l.OwnerForm();
    const float y = l.GetBorderStyle() == BorderStyle::FixedSingle ? l.FormTop() + 20 : Y(l);
    ASSERT_EQ(f.HitTest(X(l), y), &l) << l.Name();
    f.Click(X(l), y);
  }

  // The three commands of one effect on device i.
  static std::vector<SoundRecorder::Sent> Effetto(int i) {
    const std::string d = "mmcSuoni(" + std::to_string(i) + ")";
    return {{d, "Prev"}, {d, "Open"}, {d, "Play"}};
  }
  static const std::vector<SoundRecorder::Sent>& Silenzio() {
    static const std::vector<SoundRecorder::Sent> nessuno;
    return nessuno;
  }
};
