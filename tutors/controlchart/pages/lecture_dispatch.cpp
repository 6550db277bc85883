#include "tutors/controlchart/pages/lecture_dispatch.h"
