// The pictures of the folder "Immagini": the six die symbols and the throw button's three faces.
#pragma once

#include <QImage>

// Symbols 1 to 6, each its own shape and colour: heart, star, clover, sun, moon, crown.
QImage SymbolPicture(int symbol);

// A die with the number of the coming throw, 1 to 3, big enough to read on a small button.
QImage ThrowButtonPicture(int throwNumber);
