#pragma once

#include "register/cqelastrand.h"
#include "register/cqelmanual.h"
#include "register/cqelymca.h"
#include "register/testref.h"

#include <concepts>
#include <type_traits>
#include <utility>

// The record class that holds tests of a kind; each record class names its
// kind as T::Kind.
template <TestKind K>
struct TestRecordType;
template <>
struct TestRecordType<TestKind::Astrand>
{
    using Type = CQelAstrand;
};
template <>
struct TestRecordType<TestKind::YMCA>
{
    using Type = CQelYMCA;
};
template <>
struct TestRecordType<TestKind::Manual>
{
    using Type = CQelManual;
};

template <TestKind K>
using RecordOf = typename TestRecordType<K>::Type;

// One of the three record classes (not the base record).
template <class T>
concept KindRecord = std::same_as<T, RecordOf<T::Kind>>;

namespace TestKinds {

template <TestKind K>
using Constant = std::integral_constant<TestKind, K>;

// Calls f with Constant<K>{} for the kind given at run time, so that f can
// use RecordOf<kind>.
template <class F>
auto Visit(TestKind kind, F &&f)
{
    switch (kind) {
    case TestKind::Astrand: return f(Constant<TestKind::Astrand>{});
    case TestKind::YMCA: return f(Constant<TestKind::YMCA>{});
    case TestKind::Manual: break;
    }
    return f(Constant<TestKind::Manual>{});
}

// Calls f with Constant<K>{} for each kind, in the order of All.
template <class F>
void ForEach(F &&f)
{
    [&f]<std::size_t... I>(std::index_sequence<I...>) {
        (f(Constant<All[I]>{}), ...);
    }(std::make_index_sequence<All.size()>{});
}

} // namespace TestKinds
