#pragma once
// The demonstration's pictures of the windows during each step, drawn into
// a folder; returns how many could not be written.

#include <QDir>

int DrawWorkAreaPictures(const QDir& out);
