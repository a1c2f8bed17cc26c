#pragma once
// The failures the conversions raise to their caller. Records let them pass;
// the data store catches ConversionError around each file it reads.

#include <stdexcept>

namespace VyrSpace {

class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that is not a number, a boolean word, a date or a hexadecimal byte.
class FormatError : public ConversionError {
public:
    using ConversionError::ConversionError;
};

// A number outside the range of the type asked for.
class OverflowError : public ConversionError {
public:
    using ConversionError::ConversionError;
};

// A value of a kind that cannot become the type asked for (a list read as a number).
class InvalidCastError : public ConversionError {
public:
    using ConversionError::ConversionError;
};

}  // namespace VyrSpace
