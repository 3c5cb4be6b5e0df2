#pragma once

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

#include <functional>
#include <string>

namespace ov {

/// A callback together with the value that it is to be called with: one answer of the Java part, ready to be
/// delivered. It holds a dictionary or an array for as long as the call takes; a callback that wants it longer keeps
/// a Ref of its own.
template <class Argument, class Value = Argument>
class OVLambda {
public:
    using Lambda = std::function<void(Argument)>;

    OVLambda(Lambda lambda, Value value) : m_lambda(std::move(lambda)), m_value(std::move(value)) {}

    const Lambda& getLambda() const { return m_lambda; }
    void setLambda(Lambda lambda) { m_lambda = std::move(lambda); }
    const Value& getValue() const { return m_value; }
    void setValue(Value value) { m_value = std::move(value); }

    /// Nothing happens without a callback.
    void callLambda() const {
        if (m_lambda)
            m_lambda(m_value);
    }

private:
    Lambda m_lambda;
    Value m_value;
};

using OVLambdaStdString = OVLambda<std::string>;
using OVLambdaBool = OVLambda<bool>;
using OVLambdaDictionary = OVLambda<engine::Dictionary*, engine::Ref<engine::Dictionary>>;
using OVLambdaArray = OVLambda<engine::Array*, engine::Ref<engine::Array>>;

} // namespace ov
