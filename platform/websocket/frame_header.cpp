/*
 * Turns the error of a failed header parse into text for the caller to report.
 */
#include "platform/websocket/frame_header.hpp"

namespace plat::websocket {

std::string HeaderParse::Reason() const {
  switch (error) {
    case HeaderError::ReservedBits: return "reserved bits set";
    // The byte is promoted to int, so opcode 3 reads "unknown opcode 3", not a character.
    case HeaderError::UnknownOpcode: return "unknown opcode " + std::to_string(opcodeBits);
    case HeaderError::MaskedFromServer: return "masked frame from the server";
    case HeaderError::UnmaskedFromClient: return "unmasked frame from a client";
    case HeaderError::FragmentedControl: return "fragmented control frame";
    case HeaderError::LongControl: return "control frame past " + std::to_string(kMaxControlPayload) + " bytes";
  }
  return "malformed frame";
}

}  // namespace plat::websocket
