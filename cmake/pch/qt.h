// The Qt headers that most of the suite's windows and their tests include,
// held by the precompiled headers of the targets that use Qt (a target that
// does not would meet Qt's keyword macros).
#pragma once

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
