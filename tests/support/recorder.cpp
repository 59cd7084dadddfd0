/*
 * Names Ping, Take and Fail to JC_METHODS, leaving out the hooks.
 */
#include "support/recorder.hpp"

namespace jc::test {

JC_METHODS(Recorder, JC_METHOD(Recorder, Ping), JC_METHOD(Recorder, Take), JC_METHOD(Recorder, Fail))

}  // namespace jc::test
