#pragma once
// The film types a PhotoCD scene-balance record names by number.
#include <cstdint>

// The film's name; nullptr for a number the table does not know.
const char* FilmNameOf(uint16_t number);
