// JSON parsers side by side on the menu's start burst: the Socket.IO frames
// (what the packet parser reads) and the JSON texts inside their fields plus
// the car catalogue (what the reply reader reads). Each case builds a whole
// tree of every text, as the client does.
#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include <nlohmann/json.hpp>
#include <simdjson.h>
#include <string>
#include <string_view>
#include <vector>

#include "bench/menu_data/burst_frames.hpp"
#include "data/json_reader.hpp"
#include "platform/socketio/packet.hpp"
#include "platform/socketio/payload_json.hpp"

namespace {

struct Texts {
  std::vector<std::string> frames;  // the packets' JSON, "42" removed
  std::vector<std::string> inner;   // JSON texts inside reply fields, and the car catalogue
  std::size_t frameBytes = 0, innerBytes = 0;

  Texts() {
    for (const std::string& frame : menu_burst::ReplyFrames()) {
      frames.push_back(frame.substr(2));
      const auto packet = nlohmann::json::parse(frames.back());
      for (const auto& [key, value] : packet.at(1).items())
        if (value.is_string()) {
          const auto& text = value.get_ref<const std::string&>();
          if (!text.empty() && (text.front() == '{' || text.front() == '[')) inner.push_back(text);
        }
    }
    inner.push_back(menu_burst::ReadText(menu_burst::CarProfileFile()));
    for (const auto& t : frames) frameBytes += t.size();
    for (const auto& t : inner) innerBytes += t.size();
  }
};

const Texts& Burst() {
  static const Texts texts;
  return texts;
}

template <class Parse>
void Run(benchmark::State& state, bool inner, Parse parse) {
  const auto& texts = inner ? Burst().inner : Burst().frames;
  for (auto _ : state)
    for (const std::string& text : texts) parse(text);
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * (inner ? Burst().innerBytes : Burst().frameBytes)));
}

// The packet parser's way: one pass of the fast parser into an ordered tree.
void BM_Frames_PacketPayload(benchmark::State& state) {
  Run(state, false, [](const std::string& text) {
    auto tree = plat::sio::packet::ReadPayload(text, 64);
    benchmark::DoNotOptimize(tree);
  });
}

// The packet parser's earlier way: a depth scan, then an ordered tree.
void BM_Frames_NlohmannOrdered(benchmark::State& state) {
  Run(state, false, [](const std::string& text) {
    benchmark::DoNotOptimize(plat::sio::packet::JsonDepth(text, 64));
    auto tree = nlohmann::ordered_json::parse(text, nullptr, false);
    benchmark::DoNotOptimize(tree);
  });
}

// The reply reader's way.
void BM_Inner_JsonReader(benchmark::State& state) {
  Run(state, true, [](const std::string& text) {
    auto tree = jr::Parse(std::string_view(text));
    benchmark::DoNotOptimize(tree);
  });
}

void BM_Inner_NlohmannPlain(benchmark::State& state) {
  Run(state, true, [](const std::string& text) {
    benchmark::DoNotOptimize(plat::sio::packet::JsonDepth(text, jr::kMaxDepth));
    auto tree = nlohmann::json::parse(text, nullptr, false);
    benchmark::DoNotOptimize(tree);
  });
}

template <bool Inner>
void BM_RapidJson(benchmark::State& state) {
  Run(state, Inner, [](const std::string& text) {
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseStopWhenDoneFlag>(text.data(), text.size());
    benchmark::DoNotOptimize(doc.HasParseError());
  });
}

template <bool Inner>
void BM_Simdjson(benchmark::State& state) {
  simdjson::dom::parser parser;
  Run(state, Inner, [&parser](const std::string& text) {
    auto doc = parser.parse(text);
    benchmark::DoNotOptimize(doc.error());
  });
}

// simdjson's tree copied into the reader's tree: what a faster reader that
// keeps the decoders' tree type would cost.
nlohmann::json Copy(simdjson::dom::element e) {
  using simdjson::dom::element_type;
  switch (e.type()) {
    case element_type::ARRAY: {
      nlohmann::json out = nlohmann::json::array();
      simdjson::dom::array array;
      if (e.get_array().get(array)) return nullptr;
      for (auto child : array) out.push_back(Copy(child));
      return out;
    }
    case element_type::OBJECT: {
      nlohmann::json out = nlohmann::json::object();
      simdjson::dom::object object;
      if (e.get_object().get(object)) return nullptr;
      for (auto field : object) out.emplace(std::string(field.key), Copy(field.value));
      return out;
    }
    case element_type::INT64: return int64_t(e);
    case element_type::UINT64: return uint64_t(e);
    case element_type::DOUBLE: return double(e);
    case element_type::STRING: return std::string(std::string_view(e));
    case element_type::BOOL: return bool(e);
    case element_type::NULL_VALUE: return nullptr;
  }
  return nullptr;
}

void BM_Inner_SimdjsonIntoReaderTree(benchmark::State& state) {
  simdjson::dom::parser parser;
  Run(state, true, [&parser](const std::string& text) {
    auto doc = parser.parse(text);
    simdjson::dom::element root;
    if (doc.get(root)) return;
    auto tree = Copy(root);
    benchmark::DoNotOptimize(tree);
  });
}

BENCHMARK(BM_Frames_PacketPayload)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frames_NlohmannOrdered)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RapidJson<false>)->Name("BM_Frames_RapidJson")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Simdjson<false>)->Name("BM_Frames_Simdjson")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Inner_JsonReader)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Inner_NlohmannPlain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RapidJson<true>)->Name("BM_Inner_RapidJson")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Simdjson<true>)->Name("BM_Inner_Simdjson")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Inner_SimdjsonIntoReaderTree)->Unit(benchmark::kMicrosecond);

}  // namespace
