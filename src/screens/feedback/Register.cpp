#include "screens/feedback/FeedbackPanel.h"

using namespace Script;

void RegisterScreensFeedback(engine::TypeRegistry& types) { types.Add<FeedbackPanel, MobileFeedbackPanel>(); }
