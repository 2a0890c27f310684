#pragma once
// Message tables. The messages of one area are one table file
// (net/messages/<side>_<area>.def): an entry a message, each entry written
// once. The table is expanded twice: by the area's header into the class
// declarations, and by the catalogue (messages/server_catalogue.hpp,
// messages/client_catalogue.hpp) into the list of classes, so a message is
// declared in its table and nowhere else. The entry forms are in
// sc_message.hpp (server messages) and cs_message.hpp (client messages).
#include "data/fields/pp_for_each.hpp"

// What an entry expands to: CLASSES (its class declaration) or LIST
// (", Class", the catalogue's list). The catalogues switch to LIST while they
// expand the tables and back to CLASSES after.
#define CB_MESSAGE_TABLE_AS CLASSES

// `(a; b;)` gives `a; b;`: an entry's extra members are written in parentheses.
#define CB_PP_UNPAREN(...) __VA_ARGS__
