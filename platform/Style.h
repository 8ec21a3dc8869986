// The small style choices that several kinds of control share.
#pragma once

enum class BackStyle { Transparent, Opaque };
enum class BorderStyle { None, FixedSingle };
enum class Alignment { Left, Right, Center };
