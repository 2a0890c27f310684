/*
 * Expands a composite string by copying literal text and replacing each brace item with its
 * argument's text. FormatList parses an item by moving j ahead while start keeps the item's
 * beginning, so a failed parse can still copy the source unchanged. A good item goes to
 * FormatArg::ToText, which picks the formatter by the stored type, and the result is then padded.
 */
#include "engine/text/format.hpp"

#include "engine/text/date_format.hpp"
#include "engine/text/number_format.hpp"
#include "engine/text/utf.hpp"

namespace eng::text {

// A char argument's view points into its own text_, so a copied view would still refer to the
// other object's storage. The copy is therefore pointed at its own text_.
FormatArg::FormatArg(const FormatArg& other) : value_(other.value_), text_(other.text_) {
  if (!text_.empty()) value_ = std::string_view(text_);
}

std::string FormatArg::ToText(std::string_view format) const {
  struct Visitor {
    std::string_view format;
    // The byte width travels along so that hexadecimal output of a negative value has the size of
    // its original type.
    std::string operator()(Signed v) const { return FormatInteger(v.value, format, v.byteWidth); }
    std::string operator()(std::uint64_t v) const { return FormatUnsigned(v, format); }
    std::string operator()(float v) const { return FormatFloat(v, format); }
    std::string operator()(double v) const { return FormatDouble(v, format); }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(std::string_view v) const { return std::string(v); }
    std::string operator()(TimeSpan v) const { return format.empty() ? v.ToText() : v.ToText(format); }
    std::string operator()(DateTime v) const { return FormatDateTime(v, format); }
  };
  return std::visit(Visitor{format}, value_);
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void SkipSpaces(std::string_view s, std::size_t& i) {
  while (i < s.size() && s[i] == ' ') ++i;
}

}  // namespace

std::string FormatList(std::string_view composite, std::span<const FormatArg> args) {
  std::string out;
  std::size_t i = 0;
  while (i < composite.size()) {
    const char c = composite[i];
    if (c == '}') {
      out += '}';
      // A doubled closing brace and a lone one both write a single brace; only the number of
      // characters consumed differs.
      i += (i + 1 < composite.size() && composite[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < composite.size() && composite[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // An item: {index[,alignment][:format]}
    const std::size_t start = i;
    std::size_t j = i + 1;
    bool ok = j < composite.size() && IsDigit(composite[j]);
    std::size_t index = 0;
    while (ok && j < composite.size() && IsDigit(composite[j])) {
      index = index * 10 + static_cast<std::size_t>(composite[j++] - '0');
      // Stops the loop long before index could overflow; the item is then copied as it stands.
      if (index > 1'000'000) ok = false;
    }
    SkipSpaces(composite, j);
    long alignment = 0;
    if (ok && j < composite.size() && composite[j] == ',') {
      ++j;
      SkipSpaces(composite, j);
      const bool left = j < composite.size() && composite[j] == '-';
      if (left) ++j;
      ok = j < composite.size() && IsDigit(composite[j]);
      while (ok && j < composite.size() && IsDigit(composite[j])) {
        alignment = alignment * 10 + (composite[j++] - '0');
        if (alignment > 100'000) ok = false;
      }
      if (left) alignment = -alignment;
      SkipSpaces(composite, j);
    }
    std::string format;
    if (ok && j < composite.size() && composite[j] == ':') {
      ++j;
      while (j < composite.size()) {
        // Pairs are tested before a single brace, so the leftmost two braces count as an escape:
        // "{0:0}}}" gives the format "0}" and then closes the item.
        if (composite[j] == '}' && j + 1 < composite.size() && composite[j + 1] == '}') {
          format += '}';
          j += 2;
        } else if (composite[j] == '{' && j + 1 < composite.size() && composite[j + 1] == '{') {
          format += '{';
          j += 2;
        } else if (composite[j] == '}' || composite[j] == '{') {
          break;
        } else {
          format += composite[j++];
        }
      }
    }
    ok = ok && j < composite.size() && composite[j] == '}' && index < args.size();
    if (!ok) {
      // Not an item we can fill: write it as it stands.
      const std::size_t close = composite.find('}', start + 1);
      // Copying ends at the first closing brace, or at the end of the text if there is none, so i
      // moves forward on every failure.
      const std::size_t end = close == std::string_view::npos ? composite.size() : close + 1;
      out.append(composite.substr(start, end - start));
      i = end;
      continue;
    }
    std::string text = args[index].ToText(format);
    // The sign of the alignment chooses the side and its size the minimum width; longer text is
    // never cut.
    const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = Utf16Length(text);
    if (length < width) {
      if (alignment > 0) {
        out.append(width - length, ' ');
        out += text;
      } else {
        out += text;
        out.append(width - length, ' ');
      }
    } else {
      out += text;
    }
    i = j + 1;
  }
  return out;
}

}  // namespace eng::text
