// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every test class of a subsystem's test program registers itself here, so that one
// program per folder runs them all without a hand-kept list.
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace tarvan::test {

using TestFactory = std::function<std::unique_ptr<QObject>()>;
using ChildCommand = std::function<int(const QStringList &args)>;

struct Registry {
    static std::vector<std::pair<const char *, TestFactory>> &tests();
    static std::vector<std::pair<QString, ChildCommand>> &children();
};

struct TestRegistrar {
    TestRegistrar(const char *name, TestFactory factory)
    {
        Registry::tests().emplace_back(name, std::move(factory));
    }
};

// A child command lets a test start this same program again as a second workstation
// ("<program> --child NAME args..."); see support/child_process.h.
struct ChildRegistrar {
    ChildRegistrar(const char *name, ChildCommand command)
    {
        Registry::children().emplace_back(QString::fromLatin1(name), std::move(command));
    }
};

} // namespace tarvan::test

#define TARVAN_TEST(Class)                                                                     \
    static ::tarvan::test::TestRegistrar tarvan_test_registrar_##Class(                        \
        #Class, [] { return std::unique_ptr<QObject>(new Class); });

#define TARVAN_CHILD(name, function)                                                          \
    static ::tarvan::test::ChildRegistrar tarvan_child_registrar_##function(name, function);
