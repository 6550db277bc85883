#include "shell/pages/type_fit.h"

namespace shell {

double PrintToFit(const std::function<double(double scale)>& print, int attempts) {
  double scale = 1;
  for (int attempt = 1;; ++attempt) {
    const double ratio = print(scale);
    // A ratio that is no number or not above 0 says nothing of a smaller type.
    if (!(ratio < 1) || !(ratio > 0) || attempt >= attempts) return scale;
    scale *= 0.97 * ratio;
  }
}

}  // namespace shell
