// The games report on the board; index 0 is the computer, index 1 the human.
#pragma once

#include "platform/ControlArray.h"
#include "platform/Label.h"

struct Report {
  Report();

  ControlArray<Label> lblVinte{"lblVinte", 0, 1};              // matches won
  ControlArray<Label> lblPuntiRecord{"lblPuntiRecord", 0, 1};  // best final score, or ""
  ControlArray<Label> lblData{"lblData", 0, 1};                // "d/m/yy" or "- - -"
  ControlArray<Label> lblGiocatori{"lblGiocatori", 0, 1};      // the players' names
  Label lblPartiteGiocate;                                     // matches played
  Label lblPuntiComplessiviLD;  // the final scores added up, hidden: they feed the averages
  Label lblPuntiComplessiviH;
  Label lblMediaLD;  // averages with a decimal comma, or ""
  Label lblMediaH;
};
