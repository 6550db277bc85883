// Exports of the series files.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/cert_series.h"

LEDGER_EXPORT std::int32_t GetCertSeries(const char* gradebook_path, const char* section) {
  return ledger::get_cert_series(gradebook_path, section);
}

LEDGER_EXPORT std::int32_t NewCertSeries(const char* series_path, const char* section,
                                         std::int16_t series) {
  return ledger::new_cert_series(series_path, section, series);
}
