/*
 * Builds the class list on the first call and returns that same vector afterwards.
 */
#include "net/messages/server_catalogue.hpp"

namespace OSNet {

const std::vector<ServerMessageClass>& ServerMessageClasses() {
  static const std::vector<ServerMessageClass> classes = ServerMessageClassesOf(ServerMessages{});
  return classes;
}

}  // namespace OSNet
