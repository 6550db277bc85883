#include "tutors/controlchart/pages/lecture_drawings.h"
