#pragma once
// The forms runtime's language services and the shell's rounding, normal
// areas and z table, named unqualified throughout the control-chart template
// and its tutors.

#include "platform/forms/language/format.h"
#include "platform/forms/language/random.h"
#include "shell/stats/normal_area.h"
#include "shell/stats/rounding.h"
#include "shell/stats/ztable.h"

namespace controlchart {

using forms::Format;
using forms::FormatToSingle;
using forms::Int;
using forms::ProcessRandom;
using forms::RandomIndex;
using forms::RandomSource;
using forms::ShortestText;
using forms::Single;
using forms::Trim;
using forms::TwisterRandom;
using forms::Val;

using shell::AreaRule;
using shell::ChooseTableZ;
using shell::ComputedZTableCell;
using shell::FindZForConfidence;
using shell::LabelSpanIsFree;
using shell::LookupZValue;
using shell::NormalAreaBetween;
using shell::NormalAreaToZ;
using shell::PrepareRozur;
using shell::RoundToPlaces;
using shell::RozurArguments;
using shell::RozurBoundText;
using shell::TenThousandths;
using shell::Thousandths;
using shell::ZBracket;
using shell::ZTable;

}  // namespace controlchart
