#pragma once
// Fuzz entries for the menu's data store: every decoder that takes reply
// text, and the handlers of the replies that feed it.
#include <fuzzer/FuzzedDataProvider.h>

namespace fuzz {

// Feeds one decoder of the store (chosen by the input) with fuzzed texts and
// numbers, in a fresh menu scene with or without its screens. A decoder may
// refuse with MenuDecodeError; any other exception is a finding.
void MenuDecoders(FuzzedDataProvider& input);

// Runs one reply of a menu message through NetManager's handling, each field
// of the message filled from the input (texts with fuzzed text, numbers with
// fuzzed numbers).
void MenuReplies(FuzzedDataProvider& input);

}  // namespace fuzz
