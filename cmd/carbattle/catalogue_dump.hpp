#pragma once
// The client's request catalogue as JSON, for the stand-in server's strict
// check: every client message class with its event name and its travelling
// keys, in wire order, each with the JSON type it is sent as.
//
//   {"messages": [{"class": "CSRename", "event": "rename",
//                  "keys": [{"name": "uid", "type": "string", "nullable": true}, ...]}, ...]}
//
// Types are "string", "integer", "number" and "boolean"; a key that carries a
// constant also gives its "value".
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

nlohmann::ordered_json ClientCatalogueJson();
// Writes it to `file`; false with `error` set when the file cannot be written.
bool WriteClientCatalogue(const std::filesystem::path& file, std::string& error);
