package Greetings is
   procedure Say_Hello;
end Greetings;
