#pragma once
// Conversion of one wire value into a scalar field, following the standard
// conversion of the server's data model:
//   - numbers convert between widths; a value out of the field's range fails;
//   - a number with a fraction stored into an integer rounds to the nearest
//     integer, halves to even (2.5 gives 2, 3.5 gives 4);
//   - a number stored into a flag is false exactly when it is zero; a flag
//     stored into a number is 1 or 0;
//   - text stored into a number is parsed (fixed English culture); text stored
//     into a flag must read "true" or "false" in any case;
//   - any scalar stores into text by its standard text form ("True", "12",
//     "2.5", "1E+20"); null stores into text as null;
//   - null into a number or flag fails, and so does an object or array into
//     any scalar.
// Every failure raises DecodeError.
#include "data/fields/types.hpp"
#include "net/wire/dictionary.hpp"

#include <cstdint>
#include <string>

namespace OSNet::wire {

void ConvertInto(bool& out, const Dictionary& value);
void ConvertInto(signed char& out, const Dictionary& value);
void ConvertInto(unsigned char& out, const Dictionary& value);
void ConvertInto(short& out, const Dictionary& value);
void ConvertInto(unsigned short& out, const Dictionary& value);
void ConvertInto(int& out, const Dictionary& value);
void ConvertInto(unsigned& out, const Dictionary& value);
void ConvertInto(long& out, const Dictionary& value);
void ConvertInto(unsigned long& out, const Dictionary& value);
void ConvertInto(long long& out, const Dictionary& value);
void ConvertInto(unsigned long long& out, const Dictionary& value);
void ConvertInto(float& out, const Dictionary& value);
void ConvertInto(double& out, const Dictionary& value);
void ConvertInto(rec::Text& out, const Dictionary& value);

// Wire form of a scalar field. A single-precision value is written with its
// own shortest decimal form (0.1f travels as 0.1).
inline Dictionary EncodeScalar(bool value) { return value; }
template <class T>
requires std::is_integral_v<T> Dictionary EncodeScalar(T value) { return value; }
Dictionary EncodeScalar(float value);
inline Dictionary EncodeScalar(double value) { return value; }
inline Dictionary EncodeScalar(const rec::Text& value) { return value ? Dictionary(*value) : Dictionary(nullptr); }

// The standard text form of a double: shortest round-trip digits, exponent
// form ("1E+20", "1E-05") below 1e-5 and from 1e15 on.
std::string DoubleText(double value);

}  // namespace OSNet::wire
