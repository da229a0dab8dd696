// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <QWidget>

namespace runivo::test {

// The control of `form` with the given object name (the name its form gives it) and type.
// A missing control ends the test program at once, naming it: every later step would act
// on nothing.
template <class T> T* child(const QWidget& form, const char* name) {
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s of type %s in %s", name, T::staticMetaObject.className(),
               qPrintable(form.objectName()));
    return found;
}

template <class T> T* child(const QWidget* form, const char* name) {
    return child<T>(*form, name);
}

} // namespace runivo::test
