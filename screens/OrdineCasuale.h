// A random order of n items, drawn with the marks and the counter that the board keeps for it.
#pragma once

#include <functional>

#include "platform/ControlArray.h"
#include "platform/Label.h"

// Every mark segni(1..n) white, every ordine(1..n) "", the counter segni(0) "0".
void AzzeraOrdine(ControlArray<Label>& segni, ControlArray<Label>& ordine, int n);

// Fills ordine(1..n): draws an item k with numeroCasuale(n) until one not yet placed comes up,
// marks it light red, counts it in segni(0) and writes k + scostamento at the next place. When
// every item is placed the counter goes back to "0".
void EstraiOrdine(const std::function<int(int)>& numeroCasuale, ControlArray<Label>& segni,
                  ControlArray<Label>& ordine, int n, int scostamento);
