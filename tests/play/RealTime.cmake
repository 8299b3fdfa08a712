# What runs in a real window runs in real time, so it gets the machine to itself.
foreach(test IN LISTS play-tests_TESTS)
  if(test MATCHES "^(GameInAWindow|WindowedShowcase)\\.")
    set_tests_properties(${test} PROPERTIES RUN_SERIAL TRUE)
  endif()
endforeach()
