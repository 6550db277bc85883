#include "tutors/controlchart/pages/example_data.h"
