// Exports of the random numbers, distributions and statistical tables.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/random.h"
#include "enrolment/src/stats.h"

LEDGER_EXPORT void seed_rand() { ledger::seed_rand(); }
LEDGER_EXPORT void seed_random(const char* name) { ledger::seed_random(name); }
LEDGER_EXPORT double d_rand() { return ledger::d_rand(); }
LEDGER_EXPORT double get_one_uniform(double a, double b) { return ledger::get_one_uniform(a, b); }
LEDGER_EXPORT double uniform(double a, double b) { return ledger::uniform(a, b); }
LEDGER_EXPORT std::int32_t iuniform(std::int32_t low, std::int32_t high) {
  return ledger::iuniform(low, high);
}
LEDGER_EXPORT std::int32_t get_randint(std::int32_t high, std::int32_t low) {
  return ledger::get_randint(high, low);
}
LEDGER_EXPORT double normal(double mean, double sd) { return ledger::normal(mean, sd); }
LEDGER_EXPORT double bimodal(double mean1, double mean2, double sd1, double sd2) {
  return ledger::bimodal(mean1, mean2, sd1, sd2);
}
LEDGER_EXPORT double exponential(double mean) { return ledger::exponential(mean); }
LEDGER_EXPORT double chi_square(double mean, double sd) { return ledger::chi_square(mean, sd); }
LEDGER_EXPORT double poisson(double lambda, std::int32_t k) { return ledger::poisson(lambda, k); }
LEDGER_EXPORT double binomial(std::int32_t n, double p, std::int32_t k) {
  return ledger::binomial(n, p, k);
}
LEDGER_EXPORT double cum_normal(double z) { return ledger::cum_normal(z); }
LEDGER_EXPORT double find_Z(double area) { return ledger::find_Z(area); }
LEDGER_EXPORT double find_t(std::int32_t degreesOfFreedom, double probability) {
  return ledger::find_t(degreesOfFreedom, probability);
}
