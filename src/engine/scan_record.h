#pragma once
// The scan's own record in a PhotoCD image pack: the information block that
// begins with "PCD_IPI" at byte 2048 says when the film was scanned and last
// changed, on which scanner and workstation, from which medium and film, and
// who finished it. Each field is absent (empty text, no value) when the pack
// does not record it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ScanRecord {
  std::string packVersion;       // of the image pack format, "1.0"
  std::string softwareRelease;   // of the authoring software, "3.2"
  std::optional<int64_t> scanned;   // seconds since 1970, UTC
  std::optional<int64_t> modified;  // seconds since 1970, UTC
  std::optional<uint8_t> medium;    // 0 color negative ... 8 synthetic image
  std::string productType;
  std::string scannerVendor;
  std::string scannerProduct;
  std::string firmwareVersion;
  std::string firmwareDate;
  std::string serialNumber;
  std::string pixelSize;  // in micrometers, "12.00"
  std::string workstation;
  std::string photofinisher;
  std::optional<uint16_t> film;  // the scene-balance record's film number
  bool copyrightRestricted = false;
  std::string copyrightFile;
};

// No field recorded.
bool IsEmpty(const ScanRecord& record);
// The record from a file's first bytes; fields past `length` are absent,
// and bytes without the signature give an empty record.
ScanRecord ParseScanRecord(const uint8_t* bytes, size_t length);
// The record of the file at path; empty for anything but an image pack.
ScanRecord ReadScanRecord(const std::string& path);

// The medium in words ("Color reversal"); "" when absent.
std::string MediumText(const ScanRecord& record);
// The film's name, or its number for a film the table does not know; ""
// when absent.
std::string FilmText(const ScanRecord& record);
// The medium and the film in words, for a picture's description; "" when
// neither is recorded.
std::string ScanDescription(const ScanRecord& record);
// Seconds since 1970 (UTC) on the local wall clock, as
// "yyyy-mm-dd hh:ii:ss" with these two separators: '-' and ' ' for people,
// ':' and ' ' for EXIF, '-' and 'T' for XMP.
std::string LocalDateTimeText(int64_t utc, char dateSeparator, char beforeTime);
// The scan date as the local date value of the program's other dates.
std::optional<int64_t> LocalScanDate(const ScanRecord& record);
// One "Label: value" line per recorded field, for the console's debug
// output; dates in local time.
std::vector<std::string> ScanRecordLines(const ScanRecord& record);
