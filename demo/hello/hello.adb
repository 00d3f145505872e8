with Greetings;
with Messages;

procedure Hello is
begin
   Greetings.Say_Hello;
end Hello;
