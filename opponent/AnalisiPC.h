// The computer's working state for one turn, and what it keeps for the whole match and run.
#pragma once

#include "opponent/ValoriPC.h"
#include "platform/ControlArray.h"
#include "platform/Label.h"

struct AnalisiPC {
  AnalisiPC();

  // Analysis of the dice. Cell 5 * (c - 1) + i is light red when die i counts toward category c;
  // the five cells of a category are its group.
  ControlArray<Label> lblComb{"lblComb", 1, 75};
  // How many dice count toward each category; the background of (11) turns yellow when those
  // dice are the harder mix of 5s and 4s for their number.
  ControlArray<Label> lblPresenti{"lblPresenti", 1, 15};
  ValoriPC<1, 15> lblValoreComb;  // the value of playing on toward each category

  // Keep values of pairs. (1..6): the exact pair of a symbol kept alone; (0): the symbol of the
  // best one, chosen by the keep choice.
  ValoriPC<0, 6> lblCoppiaSola;
  // The pair of X kept with one die of Y, at 5 * (X - 1) + the place of Y among the other five.
  ValoriPC<1, 30> lblCoppia;
  ControlArray<Label> lblTerzoDado{"lblTerzoDado", 1, 6};  // light red: the symbol is on the dice

  // The keep choice: (1..5) light red = keep die i; caption of (0) "R" once the choice is made.
  ControlArray<Label> lblScelta{"lblScelta", 0, 5};
  Label lblNumeroCoppie;     // how many pairs kept with a third die have a value
  Label lblCoppiaPiùScelta;  // the best of them, 0 for none

  // The best free upper and lower category after the third throw, with their points.
  Label lblNumVMS;
  Label lblVMS;
  Label lblNumVMA;
  Label lblVMA;
  Label lblClick;    // the category the computer registers now, or ""
  Label lblRinunce;  // upper categories given up for a crossing-out in this match
  // The order in which the computer prefers to cross out; it changes with the computer's sheet
  // and lasts for the whole run.
  ControlArray<Label> lblZero{"lblZero", 1, 15};

  // The computer keeps the dice counted toward category c and throws the others again.
  void TieniGruppo(int c);
};
