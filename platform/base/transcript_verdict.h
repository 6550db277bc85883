#pragma once
// How a tutor judged an answer, as its transcript record (transcript.h)
// carries it. Apart from the transcript's writer, so that the tutors' pure
// logic can name a verdict without the writer's Qt types.

namespace platform::transcript {

// Right, wrong, refused (rejected before judging, such as an empty or
// improper entry), or ill-formed (threepoint: a bare form that Submit Answer
// takes as a mistake of form, a strike in certification). The record carries
// it as the text "correct", "wrong", "refused" or "ill-formed".
enum class Verdict { Correct, Wrong, Refused, IllFormed };

// The text of a verdict in the record.
const char* verdictText(Verdict verdict);

}  // namespace platform::transcript
